"""Reads Mireva.exe's version block and icon back and compares them with the build's version block
and the picture the icon is made from.

Usage: check_version_block.py EXE PNG VERSION PRODUCT_NAME VERSION_TEXT INTERNAL_NAME
Run with the system's python3, which has Debian's pefile.
"""
import struct
import sys
import zlib

import pefile

JAPANESE = 0x0411
UNICODE = 0x04B0
VOS__WINDOWS32 = 0x00000004
VFT_APP = 0x00000001


def png_pixels(path):
    """The RGB rows of a non-interlaced palette PNG."""
    data = open(path, "rb").read()
    chunks, at = {}, 8
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        chunks[kind] = chunks.get(kind, b"") + data[at + 8:at + 8 + length]
        at += 12 + length
    width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", chunks[b"IHDR"])
    assert colour == 3 and interlace == 0 and depth in (1, 2, 4, 8), "a palette PNG"
    palette = [tuple(chunks[b"PLTE"][i:i + 3]) for i in range(0, len(chunks[b"PLTE"]), 3)]
    raw = zlib.decompress(chunks[b"IDAT"])
    stride = (width * depth + 7) // 8
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for x in range(stride):
            left = line[x - 1] if x else 0
            up, corner = previous[x], previous[x - 1] if x else 0
            if kind == 1:
                line[x] = (line[x] + left) & 0xFF
            elif kind == 2:
                line[x] = (line[x] + up) & 0xFF
            elif kind == 3:
                line[x] = (line[x] + (left + up) // 2) & 0xFF
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[x] = (line[x] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 0xFF
        previous = line
        per_byte = 8 // depth
        indices = [(line[x // per_byte] >> (8 - depth * (x % per_byte + 1))) & ((1 << depth) - 1)
                   for x in range(width)]
        rows.append([palette[i] for i in indices])
    return rows


def icon_pixels(bitmap):
    """The size, bit depth and RGB rows of an icon image stored as a device-independent bitmap."""
    _, width, height2, _, bits = struct.unpack("<IiiHH", bitmap[:16])
    colours = 1 << bits
    palette = [tuple(bitmap[40 + 4 * i:40 + 4 * i + 3][::-1]) for i in range(colours)]
    pixels = bitmap[40 + 4 * colours:]
    stride = ((width * bits + 31) // 32) * 4
    height = height2 // 2
    rows = []
    for y in range(height - 1, -1, -1):  # bottom-up
        line = pixels[y * stride:(y + 1) * stride]
        rows.append([palette[(line[x // 2] >> (4 * (1 - x % 2))) & 0xF] for x in range(width)])
    return width, height, bits, rows


def main(exe, png, version, product_name, version_text, internal_name):
    pe = pefile.PE(exe)
    failures = []

    def expect(what, actual, wanted):
        if actual != wanted:
            failures.append(f"{what}: {actual!r}, wanted {wanted!r}")

    fixed = pe.VS_FIXEDFILEINFO[0]
    numbers = [int(n) for n in version.split(".")]
    packed = ((numbers[0] << 16) | numbers[1], (numbers[2] << 16) | numbers[3])
    expect("FILEVERSION", (fixed.FileVersionMS, fixed.FileVersionLS), packed)
    expect("PRODUCTVERSION", (fixed.ProductVersionMS, fixed.ProductVersionLS), packed)
    expect("FILEFLAGS", fixed.FileFlags, 0)
    expect("FILEOS", fixed.FileOS, VOS__WINDOWS32)
    expect("FILETYPE", fixed.FileType, VFT_APP)

    tables, translations = {}, []
    for info in pe.FileInfo[0]:
        if info.Key == b"StringFileInfo":
            tables = {t.LangID.decode(): {k.decode(): v.decode() for k, v in t.entries.items()}
                      for t in info.StringTable}
        elif info.Key == b"VarFileInfo":
            translations = [v.entry.get(b"Translation") for v in info.Var]
    key = f"{JAPANESE:04X}{UNICODE:04X}"
    expect("string tables", list(tables), [key])
    expect("strings", tables.get(key), {
        "ProductName": product_name,
        "FileVersion": version_text,
        "ProductVersion": version_text,
        "InternalName": internal_name,
        "OriginalFilename": internal_name + ".exe",
    })
    expect("Translation", translations, [f"0x{JAPANESE:04x} 0x{UNICODE:04x}"])

    icons, groups = {}, []
    for kind in pe.DIRECTORY_ENTRY_RESOURCE.entries:
        for entry in kind.directory.entries:
            for language in entry.directory.entries:
                expect(f"language of resource {kind.id}/{entry.name or entry.id}",
                       language.id, JAPANESE)
                data = pe.get_data(language.data.struct.OffsetToData, language.data.struct.Size)
                if kind.id == pefile.RESOURCE_TYPE["RT_ICON"]:
                    icons[entry.id] = data
                elif kind.id == pefile.RESOURCE_TYPE["RT_GROUP_ICON"]:
                    groups.append(data)
    expect("icon groups", len(groups), 1)
    expect("icon images", len(icons), 1)
    if len(groups) == 1 and len(icons) == 1:
        _, _, count = struct.unpack("<HHH", groups[0][:6])
        width, height, palette_size, _, _, bits, _, icon_id = struct.unpack("<BBBBHHIH", groups[0][6:20])
        expect("icon directory", (count, width, height, palette_size, bits), (1, 32, 32, 16, 4))
        width, height, bits, rows = icon_pixels(icons.get(icon_id, b""))
        expect("icon image", (width, height, bits), (32, 32, 4))
        if rows != png_pixels(png):
            failures.append("the icon's pixels differ from " + png)

    for failure in failures:
        print(failure)
    print("version block and icon read back as built" if not failures else "mismatch")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
