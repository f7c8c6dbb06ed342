#!/usr/bin/env python3
"""A PNG (8-bit greyscale, RGB or RGBA, not interlaced) as raw R, G, B, X=255 bytes, row after
row: the plot background as the session takes it, without a PNG decoder in the module.

png_to_rgbx.py <in.png> <out.rgbx>
"""
import struct
import sys
import zlib


def decode(data):
    if data[:8] != b'\x89PNG\r\n\x1a\n':
        raise SystemExit('not a PNG')
    pos, idat, header = 8, b'', None
    while pos < len(data):
        length, kind = struct.unpack('>I4s', data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b'IHDR':
            header = struct.unpack('>IIBBBBB', body)
        elif kind == b'IDAT':
            idat += body
    width, height, depth, colour, _, _, interlace = header
    channels = {0: 1, 2: 3, 6: 4}.get(colour)
    if depth != 8 or channels is None or interlace:
        raise SystemExit(f'unsupported PNG: depth {depth}, colour type {colour}, interlace {interlace}')
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous, at = [], bytearray(stride), 0
    for _ in range(height):
        kind, line = raw[at], bytearray(raw[at + 1:at + 1 + stride])
        at += 1 + stride
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            upper_left = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - upper_left
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - upper_left)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else upper_left)) & 255
        rows.append(line)
        previous = line
    out = bytearray()
    for line in rows:
        for x in range(width):
            px = line[x * channels:(x + 1) * channels]
            rgb = px[:3] if channels >= 3 else px * 3
            out += bytes(rgb) + b'\xff'
    return width, height, bytes(out)


if __name__ == '__main__':
    with open(sys.argv[1], 'rb') as f:
        w, h, pixels = decode(f.read())
    with open(sys.argv[2], 'wb') as f:
        f.write(struct.pack('<II', w, h) + pixels)
