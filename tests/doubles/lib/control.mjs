// The control channel every double shares: the parent test writes one JSON
// command per line on our stdin and reads one JSON reply per line on our stdout.
// The first stdout line is the listening port. When stdin closes (the test has
// gone), the double exits.
import { createInterface } from 'node:readline';

// wallycore's loader rethrows uncaught errors, and Node then prints its whole
// minified source line; print just the stack so test logs stay readable.
process.on('uncaughtException', (e) => {
  process.stderr.write(`double failed: ${e?.stack ?? e}\n`);
  process.exit(70);
});

export function announcePort(port, extra = '') {
  process.stdout.write(`${port}${extra ? ' ' + extra : ''}\n`);
}

export function serveControl(handlers) {
  const lines = createInterface({ input: process.stdin, crlfDelay: Infinity });
  lines.on('line', async (line) => {
    if (!line.trim()) return;
    let reply;
    try {
      const command = JSON.parse(line);
      const handler = handlers[command.cmd];
      if (!handler) throw new Error(`unknown command: ${command.cmd}`);
      reply = { ok: (await handler(command)) ?? null };
    } catch (e) {
      reply = { error: String(e?.message ?? e) };
      if (process.env.DOUBLE_DEBUG) process.stderr.write(`${e?.stack ?? e}\n`);
    }
    process.stdout.write(JSON.stringify(reply, (_k, v) => (typeof v === 'bigint' ? Number(v) : v)) + '\n');
  });
  lines.on('close', () => process.exit(0));
}
