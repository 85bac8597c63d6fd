#!/usr/bin/env python3
"""Builds the library's embedded message table.

Reads a `Key=Text` source (see data/strings.txt for its escapes) and writes

  * the table as a `.resources` binary image (string entries only), and
  * optionally a C++ source that embeds that image as a byte array and defines
    orbel::internals::resources::EmbeddedStringsImage().

Only the Python standard library is used, so the build can run this on the
host in a cross build as well.

Image layout (all integers little-endian; a 7-bit integer is 7 bits per byte,
lowest group first, top bit set when another byte follows):

  u32 magic 0xBEEFCACE, u32 header version 1, u32 header byte count,
  reader type name and resource-set type name (7-bit length + UTF-8),
  u32 reader version 2, u32 resource count, u32 type count 0,
  padding with the leading bytes of "PADPADPA" to a multiple of 8,
  count u32 name hashes, count u32 name positions, u32 data section offset,
  name section: per entry 7-bit byte count, UTF-16LE key, u32 data offset,
  data section: per entry 7-bit type code 1 (string), 7-bit length + UTF-8.

Entry order: the hash array is sorted, because readers of the format binary
search it; they compare hashes as signed 32-bit values, so the order is the
signed order of the hashes. Equal hashes (none occur in the shipped table) are
ordered by key, comparing UTF-16 code units, so that the output is
deterministic. The name and data entries are written in that same order.
"""

import argparse
import hashlib
import struct
import sys

GENERATOR_VERSION = 1

MAGIC = 0xBEEFCACE
HEADER_VERSION = 1
READER_VERSION = 2
READER_TYPE_NAME = ("System.Resources.ResourceReader, mscorlib, Version=4.0.0.0, "
                    "Culture=neutral, PublicKeyToken=b77a5c561934e089")
RESOURCE_SET_TYPE_NAME = "System.Resources.RuntimeResourceSet"
PADDING = b"PADPADPA"
TYPE_CODE_STRING = 1

ESCAPES = {"\\": "\\", "n": "\n", "t": "\t", "s": " "}


class SourceError(Exception):
    pass


def unescape(text, where):
    out = []
    i = 0
    while i < len(text):
        c = text[i]
        if c != "\\":
            out.append(c)
            i += 1
            continue
        if i + 1 >= len(text) or text[i + 1] not in ESCAPES:
            raise SourceError(f"{where}: unknown escape in {text!r}")
        out.append(ESCAPES[text[i + 1]])
        i += 2
    return "".join(out)


def parse_source(data):
    """Returns the (key, text) pairs of a source file, in file order."""
    try:
        lines = data.decode("utf-8").split("\n")
    except UnicodeDecodeError as e:
        raise SourceError(f"source is not UTF-8: {e}") from None
    entries = []
    seen = set()
    for number, line in enumerate(lines, start=1):
        where = f"line {number}"
        line = line.removesuffix("\r")
        if not line or line.startswith("#"):
            continue
        key, sep, text = line.partition("=")
        if not sep:
            raise SourceError(f"{where}: expected Key=Text")
        if not key or not key.isascii() or not key.isidentifier():
            raise SourceError(f"{where}: key {key!r} is not an ASCII identifier")
        if key in seen:
            raise SourceError(f"{where}: duplicate key {key}")
        if text != text.rstrip():
            raise SourceError(f"{where}: text ends in white space; write a final space as \\s")
        seen.add(key)
        entries.append((key, unescape(text, where)))
    return entries


def seven_bit(value):
    out = bytearray()
    while value >= 0x80:
        out.append((value & 0x7F) | 0x80)
        value >>= 7
    out.append(value)
    return bytes(out)


def prefixed(text):
    raw = text.encode("utf-8")
    return seven_bit(len(raw)) + raw


def utf16_units(key):
    raw = key.encode("utf-16-le")
    return struct.unpack(f"<{len(raw) // 2}H", raw)


def name_hash(key):
    """The format's name hash: h = 5381, then h = ((h << 5) + h) ^ unit, in 32 bits."""
    h = 5381
    for unit in utf16_units(key):
        h = (((h << 5) + h) ^ unit) & 0xFFFFFFFF
    return h


def signed32(value):
    return value - (1 << 32) if value & 0x80000000 else value


def build_image(entries):
    ordered = sorted(entries, key=lambda e: (signed32(name_hash(e[0])), utf16_units(e[0])))

    names = bytearray()
    data = bytearray()
    positions = []
    for key, text in ordered:
        positions.append(len(names))
        encoded_key = key.encode("utf-16-le")
        names += seven_bit(len(encoded_key)) + encoded_key + struct.pack("<I", len(data))
        data += seven_bit(TYPE_CODE_STRING) + prefixed(text)

    header_rest = prefixed(READER_TYPE_NAME) + prefixed(RESOURCE_SET_TYPE_NAME)
    image = bytearray(struct.pack("<III", MAGIC, HEADER_VERSION, len(header_rest)))
    image += header_rest
    image += struct.pack("<iii", READER_VERSION, len(ordered), 0)  # no type names follow
    image += PADDING[:(-len(image)) % 8]
    image += b"".join(struct.pack("<I", name_hash(key)) for key, _ in ordered)
    image += b"".join(struct.pack("<I", p) for p in positions)
    data_section = len(image) + 4 + len(names)
    image += struct.pack("<I", data_section)
    image += names
    image += data
    return bytes(image)


def cpp_source(image, source_name, source_digest, command):
    rows = []
    for i in range(0, len(image), 16):
        rows.append("    " + " ".join(f"0x{b:02X}," for b in image[i:i + 16]))
    body = "\n".join(rows)
    return f"""\
// Generated file, do not edit.
// Source: {source_name} (SHA-256 {source_digest})
// Generator: tools/resgen/resgen.py, version {GENERATOR_VERSION}
// Regenerate: {command}
//
// The embedded message table: a {len(image)}-byte .resources image.

#include "internals/resources/EmbeddedImage.h"

namespace orbel::internals::resources {{

namespace {{

const std::uint8_t kStringsImage[{len(image)}] = {{
{body}
}};

}}  // namespace

std::span<const std::uint8_t> EmbeddedStringsImage() {{ return kStringsImage; }}

}}  // namespace orbel::internals::resources
"""


def write_if_changed(path, content):
    try:
        with open(path, "rb") as f:
            if f.read() == content:
                return
    except FileNotFoundError:
        pass
    with open(path, "wb") as f:
        f.write(content)


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("source", help="Key=Text source file")
    parser.add_argument("--resources", required=True, help="the .resources image to write")
    parser.add_argument("--cpp", help="C++ source embedding the image")
    parser.add_argument("--source-name", help="name of the source in the C++ header comment")
    args = parser.parse_args(argv)

    with open(args.source, "rb") as f:
        source = f.read()
    try:
        entries = parse_source(source)
    except SourceError as e:
        print(f"{args.source}: {e}", file=sys.stderr)
        return 1
    image = build_image(entries)
    write_if_changed(args.resources, image)
    if args.cpp:
        name = args.source_name or args.source
        command = (f"python3 tools/resgen/resgen.py {name} "
                   "--resources strings.resources --cpp StringsImage.cpp")
        text = cpp_source(image, name, hashlib.sha256(source).hexdigest(), command)
        write_if_changed(args.cpp, text.encode("utf-8"))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
