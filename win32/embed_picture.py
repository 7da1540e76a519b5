#!/usr/bin/env python3
"""Turns a PNG of the program's assets (8-bit, palette or RGB, not
interlaced) into a C++ header with its pixels, so that zelk.exe draws its
pictures without an image decoder of its own.

    embed_picture.py INPUT.png OUTPUT.h NAME

The tests import decode() to know the pixels that the window must show.

The header defines k<NAME>Width, k<NAME>Height and k<NAME>Pixels: rows from
the top, each pixel 0x00RRGGBB."""

import struct
import sys
import zlib


def decode(data):
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise SystemExit("not a PNG file")
    position, header, palette, idat = 8, None, None, b""
    while position < len(data):
        length, kind = struct.unpack(">I4s", data[position:position + 8])
        body = data[position + 8:position + 8 + length]
        position += 12 + length
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"PLTE":
            palette = [tuple(body[i:i + 3]) for i in range(0, len(body), 3)]
        elif kind == b"IDAT":
            idat += body
    width, height, depth, colour_type, _, _, interlace = header
    channels = {3: 1, 2: 3, 6: 4}.get(colour_type)
    if depth != 8 or channels is None or interlace != 0:
        raise SystemExit("only 8-bit palette, RGB or RGBA pictures without interlace")
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous, at = [], bytearray(stride), 0
    for _ in range(height):
        kind, line = raw[at], bytearray(raw[at + 1:at + 1 + stride])
        at += 1 + stride
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            corner = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + up) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 0xFF
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                predictor = left if pa <= pb and pa <= pc else up if pb <= pc else corner
                line[i] = (line[i] + predictor) & 0xFF
        rows.append(line)
        previous = line
    pixels = []
    for line in rows:
        for x in range(width):
            if channels == 1:
                r, g, b = palette[line[x]]
            else:
                r, g, b = line[x * channels:x * channels + 3]
            pixels.append((r << 16) | (g << 8) | b)
    return width, height, pixels


def colour_table(data):
    """The colour table (PLTE) of a palette PNG, each entry 0xRRGGBB."""
    position = 8
    while position < len(data):
        length, kind = struct.unpack(">I4s", data[position:position + 8])
        if kind == b"PLTE":
            body = data[position + 8:position + 8 + length]
            return [(body[i] << 16) | (body[i + 1] << 8) | body[i + 2] for i in range(0, length, 3)]
        position += 12 + length
    raise SystemExit("no colour table")


def main():
    source, target, name = sys.argv[1:4]
    with open(source, "rb") as file:
        width, height, pixels = decode(file.read())
    lines = [f"// Generated from {source.split('/')[-1]} by embed_picture.py; do not edit.",
             "#pragma once", "", "#include <cstdint>", "",
             f"inline constexpr int k{name}Width = {width};",
             f"inline constexpr int k{name}Height = {height};",
             f"inline constexpr std::uint32_t k{name}Pixels[] = {{"]
    for row in range(height):
        lines.append("    " + ",".join(f"0x{p:06X}" for p in pixels[row * width:(row + 1) * width]) + ",")
    lines.append("};")
    with open(target, "w") as file:
        file.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
