#!/usr/bin/env python3
"""Makes the web page's site around the linked tumbleroo.js and tumbleroo.wasm.

Each folder of the web assets (app/, each game folder) becomes one package,
packages/NAME.HASH.data: a little-endian 32-bit length, a JSON index of
[path, offset, size] and then the files' bytes. The fonts go in the app's
package, which the first frame needs, as do the menu's pictures of every folder. index.html (the page with the packages'
list), sw.js (the service worker with this version's files), the manifest and
its icons go beside them, and every file that
gzip makes smaller also as FILE.gz for the server.

usage: web_site.py SITE WEB_ASSETS PAGE WORKER MANIFEST ICONS FONT...
"""
import gzip
import hashlib
import json
import os
import shutil
import struct
import sys


# The menu shows every game's button: those pictures come with the shell, whichever folder's
# recipes make them.
SHELL_PICTURES = '/assets/Textures/Menu/'


def files_under(folder):
    """(name in the app's file system, file) for each file under folder."""
    files = []
    for root, dirs, names in os.walk(folder):
        dirs.sort()
        for name in sorted(names):
            if not name.startswith('.'):
                path = os.path.join(root, name)
                files.append(('/assets/' + os.path.relpath(path, folder), path))
    return files


def package(files):
    """The package's bytes from its (name, file) pairs."""
    index, blobs, offset = [], [], 0
    for name, path in files:
        with open(path, 'rb') as f:
            data = f.read()
        index.append([name, offset, len(data)])
        blobs.append(data)
        offset += len(data)
    head = json.dumps(index, separators=(',', ':')).encode()
    return struct.pack('<I', len(head)) + head + b''.join(blobs)


def write(path, data):
    with open(path, 'wb') as f:
        f.write(data)


def main(site, assets, page, worker, manifest, icons, *fonts):
    out = os.path.join(site, 'packages')
    shutil.rmtree(out, ignore_errors=True)
    os.makedirs(out)
    # The shell first: the page fetches it before the app starts.
    names = sorted(n for n in os.listdir(assets) if os.path.isdir(os.path.join(assets, n)))
    names.sort(key=lambda n: n != 'app')
    contents = {name: files_under(os.path.join(assets, name)) for name in names}
    for name in names[1:]:
        contents['app'] += [f for f in contents[name] if f[0].startswith(SHELL_PICTURES)]
        contents[name] = [f for f in contents[name] if not f[0].startswith(SHELL_PICTURES)]
    contents['app'] += [('/fonts/' + os.path.basename(f), f) for f in fonts]
    packages = []
    for name in names:
        data = package(contents[name])
        file = f'packages/{name}.{hashlib.sha256(data).hexdigest()[:12]}.data'
        write(os.path.join(site, file), data)
        packages.append({'name': name, 'file': file, 'bytes': len(data)})

    for size in (192, 512):
        shutil.copyfile(os.path.join(icons, str(size), 'tumbleroo.png'),
                        os.path.join(site, f'icon-{size}.png'))
    shutil.copyfile(manifest, os.path.join(site, 'manifest.webmanifest'))
    with open(page) as f:
        html = f.read().replace('"@PACKAGES@"', json.dumps(packages))
    html = html.replace('"@CODE_BYTES@"', str(os.path.getsize(os.path.join(site, 'tumbleroo.wasm'))))
    write(os.path.join(site, 'index.html'), html.encode())

    # The version is every other file's contents: a new one caches all of them afresh.
    shell = ['./', 'tumbleroo.js', 'tumbleroo.wasm', 'manifest.webmanifest', 'icon-192.png',
             'icon-512.png', packages[0]['file']]
    cached = shell + [p['file'] for p in packages[1:]]
    version = hashlib.sha256(html.encode())
    for file in cached[1:]:
        with open(os.path.join(site, file), 'rb') as f:
            version.update(f.read())
    with open(worker) as f:
        script = f.read().replace('"@VERSION@"', json.dumps(version.hexdigest()[:16]))
        script = script.replace('"@SHELL@"', json.dumps(shell))
        script = script.replace('"@FILES@"', json.dumps(cached))
    write(os.path.join(site, 'sw.js'), script.encode())

    for root, _, files in os.walk(site):
        for name in files:
            if name.endswith('.gz'):
                continue
            path = os.path.join(root, name)
            with open(path, 'rb') as f:
                plain = f.read()
            packed = gzip.compress(plain, 9, mtime=0)
            if len(packed) < len(plain):
                write(path + '.gz', packed)
            elif os.path.exists(path + '.gz'):
                os.remove(path + '.gz')


if __name__ == '__main__':
    if len(sys.argv) < 7:
        sys.exit(__doc__)
    main(*sys.argv[1:])
