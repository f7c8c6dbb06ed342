#!/usr/bin/env python3
"""The page's service worker for one build: service_worker.js with the build's stamp (a hash of
the names and contents of the site's files) and the list of those files written in.

make_service_worker.py <service_worker.js> <out.js> <site-folder> <file>... [--later <file>...]

The files after --later are in the stamp but kept only when a page asks for them.
"""
import hashlib
import json
import os
import re
import sys


def fill(template, name, value):
    text, count = re.subn(rf'^const {name} = .*;$', lambda _: f'const {name} = {value};', template, flags=re.M)
    if count != 1:
        raise SystemExit(f'{name} is not declared once in the service worker')
    return text


if __name__ == '__main__':
    template_path, out_path, site, *names = sys.argv[1:]
    split = names.index('--later') if '--later' in names else len(names)
    files, later = names[:split], names[split + 1:]
    stamp = hashlib.sha256()
    for name in files + later:
        with open(os.path.join(site, name), 'rb') as f:
            content = f.read()
        stamp.update(name.encode() + b'\0' + len(content).to_bytes(8, 'little') + content)
    with open(template_path, encoding='utf-8') as f:
        text = f.read()
    text = fill(text, 'version', json.dumps(stamp.hexdigest()[:16]))
    text = fill(text, 'files', json.dumps(files))
    text = fill(text, 'later', json.dumps(later))
    with open(out_path, 'w', encoding='utf-8') as f:
        f.write(text)
