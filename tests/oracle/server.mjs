// The oracle: answers one JSON request per line on stdin with one JSON line on
// stdout, using wallycore (an independent Liquid implementation). Every module
// adds its operations as ops/<area>.mjs exporting `ops = { name(args) { ... } }`.
// Byte strings travel as lower-case hex.
import { readdirSync } from 'node:fs';
import { createInterface } from 'node:readline';
import { dirname, join } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));
const handlers = {};
for (const file of readdirSync(join(here, 'ops')).filter((f) => f.endsWith('.mjs')).sort()) {
  const mod = await import(pathToFileURL(join(here, 'ops', file)).href);
  for (const [name, fn] of Object.entries(mod.ops ?? {})) {
    if (handlers[name]) throw new Error(`oracle op defined twice: ${name}`);
    handlers[name] = fn;
  }
}

const lines = createInterface({ input: process.stdin, crlfDelay: Infinity });
for await (const line of lines) {
  if (!line.trim()) continue;
  let reply;
  try {
    const request = JSON.parse(line);
    const handler = handlers[request.op];
    if (!handler) throw new Error(`unknown oracle op: ${request.op}`);
    reply = { ok: await handler(request) };
  } catch (e) {
    reply = { error: String(e?.message ?? e) };
  }
  process.stdout.write(JSON.stringify(reply) + '\n');
}
