// A small static file server for the built page: the pre-compressed copy of a
// file when the browser takes it, the right types for wasm and the manifest,
// validators so the service worker's first fill reuses what the page just
// loaded, nothing outside the served folder.
// Usage: node web/serve.mjs DIR [--host 127.0.0.1] [--port 8000]
import { createServer } from "node:http";
import { createReadStream } from "node:fs";
import { stat } from "node:fs/promises";
import path from "node:path";
import { fileURLToPath } from "node:url";

const TYPES = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".css": "text/css; charset=utf-8",
  ".wasm": "application/wasm",
  ".data": "application/octet-stream",
  ".webmanifest": "application/manifest+json",
  ".json": "application/json",
  ".png": "image/png",
  ".svg": "image/svg+xml",
};
const ENCODINGS = [["br", ".br"], ["gzip", ".gz"]];

async function fileInfo(file) {
  try {
    const info = await stat(file);
    return info.isFile() ? info : null;
  } catch {
    return null;
  }
}

async function answer(root, request, response) {
  let relative;
  try {
    relative = decodeURIComponent(new URL(request.url, "http://localhost").pathname);
  } catch {
    relative = null;
  }
  if (relative === null || relative.includes("\0") || (request.method !== "GET" && request.method !== "HEAD")) {
    response.writeHead(400).end();
    return;
  }
  if (relative.endsWith("/")) relative += "index.html";
  const file = path.join(root, path.normalize(relative));
  if (!file.startsWith(root + path.sep) || !(await fileInfo(file))) {
    response.writeHead(404, { "Content-Type": "text/plain" }).end("not found\n");
    return;
  }
  const headers = {
    "Content-Type": TYPES[path.extname(file)] || "application/octet-stream",
    "Cache-Control": "no-cache",
    "Vary": "Accept-Encoding",
  };
  const accepted = String(request.headers["accept-encoding"] || "");
  let body = file;
  let info = await fileInfo(file);
  for (const [encoding, suffix] of ENCODINGS) {
    const compressed = accepted.includes(encoding) ? await fileInfo(file + suffix) : null;
    if (compressed) {
      body = file + suffix;
      info = compressed;
      headers["Content-Encoding"] = encoding;
      break;
    }
  }
  headers["ETag"] = `"${info.size.toString(36)}-${Math.floor(info.mtimeMs).toString(36)}"`;
  if (request.headers["if-none-match"] === headers["ETag"]) {
    response.writeHead(304, headers).end();
    return;
  }
  headers["Content-Length"] = info.size;
  response.writeHead(200, headers);
  if (request.method === "HEAD") response.end();
  else createReadStream(body).pipe(response);
}

// Resolves once listening; port 0 picks a free one (server.address().port).
export function serve(directory, { host = "127.0.0.1", port = 8000 } = {}) {
  const root = path.resolve(directory);
  const server = createServer((request, response) => {
    answer(root, request, response).catch(() => response.destroy());
  });
  return new Promise((resolve, reject) => {
    server.once("error", reject);
    server.listen(port, host, () => resolve(server));
  });
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const args = process.argv.slice(2);
  const option = (name, fallback) => {
    const at = args.indexOf(name);
    return at >= 0 && at + 1 < args.length ? args.splice(at, 2)[1] : fallback;
  };
  const host = option("--host", "127.0.0.1");
  const port = Number(option("--port", "8000"));
  if (args.length !== 1 || !Number.isInteger(port)) {
    console.error("usage: node web/serve.mjs DIR [--host ADDRESS] [--port PORT]");
    process.exit(2);
  }
  const server = await serve(args[0], { host, port });
  const { address, port: bound } = server.address();
  console.log(`Serving ${args[0]} on http://${address.includes(":") ? `[${address}]` : address}:${bound}/`);
}
