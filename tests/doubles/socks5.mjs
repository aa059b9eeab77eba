// SOCKS5 proxy double: CONNECT without authentication (RFC 1928) on 127.0.0.1, relaying to
// whatever target the client names (IPv4, IPv6 or a host name), and recording each connection's
// target and the first line the client sent through it, so a test can tell which peer was
// reached through the proxy and with what (a WebSocket upgrade, an HTTP request, JSON-RPC).
//
// Like Tor, it can also stand for names that only it resolves: a route sends the CONNECT of a
// named host and port to a loopback port, and with only_routes every other target is refused
// (host unreachable) without a connection being made.
//
//   node socks5.mjs [--port P]   first line: the port (P, such as Tor's 9050; default any free one)
// Control commands (stdin, one JSON per line; replies on stdout):
//   {"cmd":"connections"}   -> [{host, port, first, refused}]  every CONNECT so far, in order;
//                              "first" is the client's first line through the tunnel (at most 120
//                              characters)
//   {"cmd":"route","host":"x.onion","port":80,"to":4242}   CONNECT x.onion:80 -> 127.0.0.1:4242
//   {"cmd":"only_routes","on":bool}                       refuse every target without a route
import net from 'node:net';
import { announcePort, serveControl } from './lib/control.mjs';

const connections = [];
const routes = new Map();   // "host:port" -> loopback port
let onlyRoutes = false;

function reply(socket, code) {
  // Bound address 0.0.0.0:0: clients do not use it.
  socket.end(Buffer.from([5, code, 0, 1, 0, 0, 0, 0, 0, 0]));
}

// Reads the greeting and the CONNECT request from `buffer`; null while incomplete.
function parseRequest(buffer) {
  if (buffer.length < 2) return null;
  if (buffer[0] !== 5) return { error: true };
  const methodsEnd = 2 + buffer[1];
  if (buffer.length < methodsEnd + 5) return null;
  const req = buffer.subarray(methodsEnd);
  if (req[0] !== 5 || req[1] !== 1) return { error: true, greeted: true };
  let host;
  let at;
  switch (req[3]) {
    case 1:
      if (req.length < 10) return null;
      host = [...req.subarray(4, 8)].join('.');
      at = 8;
      break;
    case 3: {
      const len = req[4];
      if (req.length < 5 + len + 2) return null;
      host = req.subarray(5, 5 + len).toString('latin1');
      at = 5 + len;
      break;
    }
    case 4: {
      if (req.length < 22) return null;
      const words = [];
      for (let i = 0; i < 8; ++i) words.push(req.readUInt16BE(4 + 2 * i).toString(16));
      host = words.join(':');
      at = 20;
      break;
    }
    default:
      return { error: true, greeted: true };
  }
  const port = req.readUInt16BE(at);
  return { host, port, rest: req.subarray(at + 2), greeted: true };
}

const server = net.createServer((client) => {
  let buffer = Buffer.alloc(0);
  let greeted = false;
  client.on('error', () => {});
  const onData = (chunk) => {
    buffer = Buffer.concat([buffer, chunk]);
    if (!greeted && buffer.length >= 2 && buffer[0] === 5 && buffer.length >= 2 + buffer[1]) {
      // No authentication, whatever the client offers.
      client.write(Buffer.from([5, 0]));
      greeted = true;
    }
    const request = parseRequest(buffer);
    if (!request) return;
    client.off('data', onData);
    if (request.error) {
      if (!greeted) client.write(Buffer.from([5, 0xff]));
      reply(client, 7);
      return;
    }
    const record = { host: request.host, port: request.port, first: null, refused: false };
    connections.push(record);
    const routed = routes.get(`${request.host}:${request.port}`);
    if (routed === undefined && onlyRoutes) {
      record.refused = true;
      reply(client, 4);
      return;
    }
    const to = routed === undefined ? { host: request.host, port: request.port } : { host: '127.0.0.1', port: routed };
    let firstText = request.rest.toString('latin1');
    const upstream = net.connect(to, () => {
      client.write(Buffer.from([5, 0, 0, 1, 0, 0, 0, 0, 0, 0]));
      if (request.rest.length) upstream.write(request.rest);
      client.on('data', (data) => {
        if (record.first === null) {
          firstText += data.toString('latin1');
          const end = firstText.search(/[\r\n]/);
          if (end >= 0 || firstText.length >= 120) record.first = firstText.slice(0, end >= 0 ? Math.min(end, 120) : 120);
        }
      });
      client.pipe(upstream);
      upstream.pipe(client);
    });
    upstream.on('error', () => {
      if (client.writable && !upstream.remoteAddress) reply(client, 5);
      client.destroy();
    });
    client.on('close', () => upstream.destroy());
    upstream.on('close', () => client.destroy());
  };
  client.on('data', onData);
});

const portAt = process.argv.indexOf('--port');
const listenPort = portAt >= 0 ? Number(process.argv[portAt + 1]) : 0;
server.listen(listenPort, '127.0.0.1', () => {
  announcePort(server.address().port);
  serveControl({
    connections: () => connections,
    route: ({ host, port, to }) => {
      routes.set(`${host}:${port}`, to);
    },
    only_routes: ({ on }) => {
      onlyRoutes = on;
    },
  });
});
