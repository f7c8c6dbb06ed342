#!/usr/bin/env python3
"""The application icon at a larger size for the page's manifest. The icon is pixel art:
smoothing would blur its slits, so, as tools/make_icons.cpp does for the desktop's sizes,
every pixel is copied from the source pixel at (x·w/n, y·h/n), in integers.

scale_icon.py <icon.png> <out.png> <size>
"""
import struct
import sys
import zlib

from png_to_rgbx import decode


def chunk(kind, body):
    return struct.pack('>I', len(body)) + kind + body + struct.pack('>I', zlib.crc32(kind + body))


def encode_rgb(width, height, rows):
    raw = b''.join(b'\0' + row for row in rows)
    return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', width, height, 8, 2, 0, 0, 0)) +
            chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b''))


if __name__ == '__main__':
    source, target, size = sys.argv[1], sys.argv[2], int(sys.argv[3])
    with open(source, 'rb') as f:
        width, height, rgbx = decode(f.read())
    rows = []
    for y in range(size):
        line = rgbx[(y * height // size) * width * 4:]
        rows.append(b''.join(line[(x * width // size) * 4:(x * width // size) * 4 + 3] for x in range(size)))
    with open(target, 'wb') as f:
        f.write(encode_rgb(size, size, rows))
