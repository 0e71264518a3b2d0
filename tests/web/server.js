// A static file server for the web page, for the tests, the benchmark and ./play --web, as a
// real static host would serve it: the precompressed file the browser accepts (brotli, then
// gzip) with Content-Encoding, and validators so that a second load asks only what changed.
// The page needs nothing else from a server.
// As a program: node server.js DIR [PORT] [HOST]   (port 0 or none: any free port; host
// 127.0.0.1 unless given, e.g. 0.0.0.0 for a phone on the same network; the address is printed)
'use strict';
const http = require('http');
const fs = require('fs');
const path = require('path');

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.svg': 'image/svg+xml',
  '.ogg': 'audio/ogg',
  '.ttf': 'font/ttf',
  '.woff2': 'font/woff2',
  '.webmanifest': 'application/manifest+json',
  '.json': 'application/json',
  '.png': 'image/png',
  '.css': 'text/css',
};

// Serves `dir`; resolves to {url, close()} once listening.
function serve(dir, port = 0, host = '127.0.0.1') {
  const root = path.resolve(dir);
  const server = http.createServer((req, res) => {
    let rel;
    try {
      rel = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    } catch (e) {
      res.writeHead(400).end();
      return;
    }
    if (rel.endsWith('/')) rel += 'index.html';
    const file = path.join(root, rel);
    if (file !== root && !file.startsWith(root + path.sep)) {
      res.writeHead(403).end();
      return;
    }
    // The encodings the browser takes, best first, that have a file beside the plain one.
    const accepts = String(req.headers['accept-encoding'] || '');
    const encodings = [['br', '.br'], ['gzip', '.gz']].filter(([e]) => accepts.includes(e));
    const pick = (i) => {
      if (i === encodings.length) return send(file, null);
      fs.stat(file + encodings[i][1], (err, st) => (err || !st.isFile() ? pick(i + 1)
                                                                         : send(file, encodings[i])));
    };
    const send = (plain, encoding) => {
      const served = encoding ? plain + encoding[1] : plain;
      fs.stat(served, (err, st) => {
        if (err || !st.isFile()) {
          res.writeHead(404, {'Content-Type': 'text/plain'}).end('not found');
          return;
        }
        const tag = `"${st.size.toString(16)}-${Math.floor(st.mtimeMs).toString(16)}"`;
        const headers = {
          'Content-Type': TYPES[path.extname(plain)] || 'application/octet-stream',
          // Names are not versioned: a browser keeps each file but asks again each time.
          'Cache-Control': 'no-cache',
          'ETag': tag,
          'Last-Modified': new Date(st.mtimeMs).toUTCString(),
          'Vary': 'Accept-Encoding',
        };
        if (encoding) headers['Content-Encoding'] = encoding[0];
        if (req.headers['if-none-match'] === tag) {
          res.writeHead(304, headers).end();
          return;
        }
        fs.readFile(served, (err2, body) => {
          if (err2) {
            res.writeHead(500, {'Content-Type': 'text/plain'}).end('cannot read');
            return;
          }
          headers['Content-Length'] = body.length;
          res.writeHead(200, headers);
          res.end(req.method === 'HEAD' ? undefined : body);
        });
      });
    };
    pick(0);
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, host, () => {
      const shown = host.includes(':') ? `[${host}]` : host;
      resolve({
        url: `http://${shown}:${server.address().port}/`,
        close: () => new Promise((done) => server.close(done)),
      });
    });
  });
}

module.exports = {serve};

if (require.main === module) {
  const [dir, port, host] = process.argv.slice(2);
  if (!dir) {
    console.error('usage: node server.js DIR [PORT] [HOST]');
    process.exit(2);
  }
  serve(dir, Number(port || 0), host || '127.0.0.1').then(({url}) => console.log(`Four Chambers is served on ${url}`),
                                     (e) => {
                                       console.error(`cannot serve ${dir}: ${e.message}`);
                                       process.exit(1);
                                     });
}
