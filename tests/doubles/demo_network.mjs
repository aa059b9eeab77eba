// A small Liquid network on loopback for scripts/demo: the Electrum double (the chain),
// the payjoin double (fees paid in USDt), the PIN-server double and a Jade double on TCP
// (unlocking through that PIN server; the program lists it through CORVANTA_JADE_TCP),
// with the program started on top of them. The terminal stays a console for the person
// trying it: it funds an address, mines blocks and names an outside address to send to.
// The doubles open only outputs whose blinding keys they know, so the wallet is the
// demo's own: its words are printed for "Import wallet", and the Jade holds the same
// words, so "JADE" opens the same wallet on the device.
//
//   node demo_network.mjs [--mnemonic WORDS] -- PROGRAM [ARGUMENTS...]
// Console commands (one per line):
//   fund [ADDRESS]   1.5 L-BTC and 100 USDt to ADDRESS (default: the wallet's first address), mined
//   ADDRESS          the same as "fund ADDRESS"
//   mine [N]         mine N blocks (default 1): confirms what was sent
//   help, quit
// The doubles and the program end together: closing the program ends the console, and
// "quit" (or the end of the input) closes the program.
import { spawn } from 'node:child_process';
import { createInterface } from 'node:readline';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { parseArgs } from 'node:util';
import { NETWORKS, confidentialAddress, hex, newKey, p2wpkhScript, wally } from './lib/liquid.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const DEMO_WORDS = 'legal winner thank year wave sausage worth useful legal winner thank yellow';
// The asset the local network's library knows as USDt (the Liquid one).
const USDT = 'ce091c998b83c78bb71a632313ba3760f1763d9cfcffae02258ffa9865a37bd2';

const { values: options, positionals: program } = parseArgs({
  options: { mnemonic: { type: 'string', default: DEMO_WORDS } },
  allowPositionals: true,
});
if (program.length === 0) {
  process.stderr.write('usage: node demo_network.mjs [--mnemonic WORDS] -- PROGRAM [ARGUMENTS...]\n');
  process.exit(2);
}
const net = NETWORKS.liquid;

/** A double under node with its control channel: the port line first, then one reply per command. */
function startDouble(script, args = []) {
  const child = spawn(process.execPath, [join(here, script), ...args], { stdio: ['pipe', 'pipe', 'inherit'] });
  const lines = createInterface({ input: child.stdout });
  const waiting = [];
  let first = null;
  const ready = new Promise((resolve, reject) => {
    first = resolve;
    child.once('exit', (code) => reject(new Error(`${script} ended (${code}) before it listened`)));
  });
  lines.on('line', (line) => {
    if (first) {
      const resolve = first;
      first = null;
      resolve(line.trim().split(' '));
      return;
    }
    waiting.shift()?.(line);
  });
  const control = (command) => new Promise((resolve, reject) => {
    waiting.push((line) => {
      const reply = JSON.parse(line);
      if (reply.error) reject(new Error(`${script}: ${reply.error}`));
      else resolve(reply.ok);
    });
    child.stdin.write(JSON.stringify(command) + '\n');
  });
  return { child, ready, control };
}

// The demo wallet's keys: its master blinding key (the doubles open its outputs with it)
// and its first native segwit receive address, m/84'/1776'/0'/0/0.
const seed = Buffer.from(wally.bip39_mnemonic_to_seed512(options.mnemonic, ''));
const blindingNode = Buffer.from(wally.asset_blinding_key_from_seed(seed));
const root = wally.bip32_key_from_seed(seed, wally.BIP32_VER_MAIN_PRIVATE, 0);
const HARD = 0x80000000;
const first = wally.bip32_key_from_parent_path(root, [84 + HARD, 1776 + HARD, HARD, 0, 0], wally.BIP32_FLAG_KEY_PRIVATE);
const firstScript = p2wpkhScript(Buffer.from(wally.bip32_key_get_pub_key(first)));
const firstBlinding = Buffer.from(wally.ec_public_key_from_private_key(
  wally.asset_blinding_key_to_ec_private_key(blindingNode, firstScript)));
const walletAddress = confidentialAddress(firstScript, firstBlinding, net);
// Somebody else's address, whose blinding key the chain knows.
const outsideBlinding = newKey();
const outsideAddress = confidentialAddress(p2wpkhScript(newKey().pub), outsideBlinding.pub, net);

const electrum = startDouble('electrum.mjs', ['--network', 'liquid']);
const payjoin = startDouble('payjoin.mjs', ['--network', 'liquid']);
const pinServer = startDouble('pin_server.mjs');
const doubles = [electrum, payjoin, pinServer];
let app = null;

// The program first, and its end awaited (it logs out and closes its stores on SIGTERM):
// a network gone while the program still ran would show it errors on the way out, and a
// caller waiting for the demo to end would still find the program's window. After 20 s it
// is killed.
let stopping = false;
async function stop(code) {
  if (stopping) return;
  stopping = true;
  if (app && app.exitCode === null && app.signalCode === null) {
    const ended = new Promise((resolve) => app.once('exit', resolve));
    app.kill('SIGTERM');
    const timer = setTimeout(() => app.kill('SIGKILL'), 20000);
    await ended;
    clearTimeout(timer);
  }
  for (const d of doubles) d.child.kill('SIGTERM');
  process.exit(code);
}
process.on('SIGINT', () => stop(130));
process.on('SIGTERM', () => stop(143));

try {
  const [[electrumPort], [payjoinPort], [pinPort, pinKey]] = await Promise.all(doubles.map((d) => d.ready));
  // The Jade needs the PIN server's address and key before it starts.
  const jade = startDouble('jade.mjs', [
    '--pin-server', `http://127.0.0.1:${pinPort}`, '--pin-server-key', pinKey, '--mnemonic', options.mnemonic,
  ]);
  doubles.push(jade);
  const [jadePort] = await jade.ready;
  const policy = await electrum.control({ cmd: 'policy_asset' });
  // The payjoin service gets L-BTC outputs of its own to add to the user's payments.
  const service = await payjoin.control({ cmd: 'address' });
  await electrum.control({
    cmd: 'watch',
    slip77: hex(blindingNode.subarray(32)),
    blinding_keys: [service.blinding_key, hex(outsideBlinding.priv)],
  });
  const { txid } = await electrum.control({
    cmd: 'fund', mine: true,
    outputs: [{ address: service.address, value: 40000, asset: policy }, { address: service.address, value: 30000, asset: policy }],
  });
  const { hex: serviceTx } = await electrum.control({ cmd: 'tx', txid });
  await payjoin.control({ cmd: 'add_utxos', tx: serviceTx });

  const env = {
    ...process.env,
    CORVANTA_LOCAL_HOST: '127.0.0.1',
    CORVANTA_LOCAL_ELECTRUM_PORT: String(electrumPort),
    // The payjoin service answers where the trading server's HTTP side would.
    CORVANTA_LOCAL_LIQUID_PORT: String(payjoinPort),
    CORVANTA_PIN_SERVER_URL: `http://127.0.0.1:${pinPort}`,
    CORVANTA_PIN_SERVER_PUBKEY: pinKey,
    CORVANTA_JADE_TCP: `127.0.0.1:${jadePort}`,
    // Offline: the local network's registry would be the public one.
    CORVANTA_LOCAL_REGISTRY_PORT: process.env.CORVANTA_LOCAL_REGISTRY_PORT ?? '0',
  };
  app = spawn(program[0], program.slice(1), { env, stdio: ['ignore', 'inherit', 'inherit'] });
  app.on('exit', (code) => {
    process.stdout.write(`the program ended (${code ?? 'signal'}); the network stops\n`);
    stop(0);
  });

  const fund = async (address) => {
    const { txid: funding } = await electrum.control({
      cmd: 'fund', mine: true,
      outputs: [{ address, value: 150000000, asset: policy }, { address, value: 10000000000, asset: USDT }],
    });
    return `funded ${address} with 1.5 L-BTC and 100 USDt in ${funding} (mined)`;
  };
  const help = [
    'Corvanta demo network on 127.0.0.1 (Electrum ' + electrumPort + ', payjoin ' + payjoinPort + ', PIN server ' + pinPort +
      ', Jade ' + jadePort + ')',
    'In the program: "Import wallet" with these 12 words:',
    '  ' + options.mnemonic,
    'or "JADE": the Jade listed (tcp:127.0.0.1:' + jadePort + ') holds the same words and unlocks by itself',
    'Commands:',
    '  fund [ADDRESS]  1.5 L-BTC and 100 USDt to the address shown by "Receive" (default: the wallet\'s first)',
    '  mine [N]        mine N blocks (default 1), e.g. after a send',
    '  quit            close the program and the network',
    'An outside address to send to: ' + outsideAddress,
  ].join('\n');
  process.stdout.write(help + '\n');

  const commands = createInterface({ input: process.stdin, terminal: false });
  for await (const raw of commands) {
    const [command, argument] = raw.trim().split(/\s+/);
    try {
      if (!command) continue;
      if (command === 'quit' || command === 'exit') break;
      if (command === 'help') process.stdout.write(help + '\n');
      else if (command === 'fund') process.stdout.write(await fund(argument ?? walletAddress) + '\n');
      else if (command === 'mine') {
        const blocks = Math.max(1, Math.min(100, Number.parseInt(argument ?? '1', 10) || 1));
        const { height } = await electrum.control({ cmd: 'mine', blocks });
        process.stdout.write(`mined ${blocks} block(s), height ${height}\n`);
      } else if (/^(lq|ex)1[0-9a-z]+$/.test(command)) process.stdout.write(await fund(command) + '\n');
      else process.stdout.write(`unknown command "${command}" (help lists them)\n`);
    } catch (e) {
      process.stdout.write(`failed: ${e.message}\n`);
    }
  }
  stop(0);
} catch (e) {
  process.stderr.write(`demo network: ${e.message}\n`);
  stop(1);
}
