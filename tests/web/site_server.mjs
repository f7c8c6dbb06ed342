// The built page served on this machine only, as a static web server serves it, for the tests
// that drive it in headless Chromium.
import {readFileSync} from 'node:fs';
import {createServer} from 'node:http';
import {extname, join} from 'node:path';

const Types = {'.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css', '.wasm': 'application/wasm',
               '.jpg': 'image/jpeg', '.png': 'image/png', '.webmanifest': 'application/manifest+json'};

// Serves a folder on a free port, or on the port given (the same address again after a stop).
export function serve(folder, port = 0) {
    const server = createServer((request, response) => {
        const asked = new URL(request.url, 'http://x').pathname;
        const path = asked === '/' ? '/index.html' : decodeURIComponent(asked);
        try {
            const body = readFileSync(join(folder, path));
            response.writeHead(200, {'Content-Type': Types[extname(path)] || 'application/octet-stream'});
            response.end(body);
        } catch {
            response.writeHead(404);
            response.end();
        }
    });
    return new Promise(resolve => server.listen(port, '127.0.0.1', () => {
        const {port} = server.address();
        resolve({server, port, url: `http://127.0.0.1:${port}/`,
                 // Gone as a server that was switched off: no open connection answers either.
                 stop: () => new Promise(done => {
                     server.close(done);
                     server.closeAllConnections();
                 })});
    }));
}
