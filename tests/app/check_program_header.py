"""Reads Mireva.exe's header and manifest back: the loader's protections, the execution level it
asks for, the version it names, a stack protector linked in, and, in a release build, no debug
sections and no symbols.

Usage: check_program_header.py EXE VERSION INTERNAL_NAME CONFIG
Run with the system's python3, which has Debian's pefile.
"""
import sys
import xml.etree.ElementTree as ElementTree

import pefile

ASSEMBLY = "{urn:schemas-microsoft-com:asm.v1}"
SECURITY = "{urn:schemas-microsoft-com:asm.v3}"
PROTECTIONS = ("IMAGE_DLLCHARACTERISTICS_DYNAMIC_BASE", "IMAGE_DLLCHARACTERISTICS_HIGH_ENTROPY_VA",
               "IMAGE_DLLCHARACTERISTICS_NX_COMPAT",
               "IMAGE_DLLCHARACTERISTICS_TERMINAL_SERVER_AWARE")
# What libssp's __stack_chk_fail says; the code is only there when something was compiled to
# call it.
STACK_SMASHED = b"stack smashing detected"


def manifest(pe):
    for kind in pe.DIRECTORY_ENTRY_RESOURCE.entries:
        if kind.id == pefile.RESOURCE_TYPE["RT_MANIFEST"]:
            entry = kind.directory.entries[0].directory.entries[0].data.struct
            return ElementTree.fromstring(pe.get_data(entry.OffsetToData, entry.Size))
    return None


def main(exe, version, internal_name, config):
    pe = pefile.PE(exe)
    failures = []

    def expect(what, actual, wanted):
        if actual != wanted:
            failures.append(f"{what}: {actual!r}, wanted {wanted!r}")

    characteristics = pe.OPTIONAL_HEADER.DllCharacteristics
    for flag in PROTECTIONS:
        expect(flag, bool(characteristics & pefile.DLL_CHARACTERISTICS[flag]), True)

    root = manifest(pe)
    if root is None:
        failures.append("no manifest")
    else:
        identity = root.find(ASSEMBLY + "assemblyIdentity")
        expect("manifest's identity", (identity.get("name"), identity.get("version")),
               (internal_name, version))
        levels = root.findall(f".//{SECURITY}requestedExecutionLevel")
        expect("requested execution levels",
               [(level.get("level"), level.get("uiAccess")) for level in levels],
               [("asInvoker", "false")])

    expect("a stack protector linked in", STACK_SMASHED in open(exe, "rb").read(), True)

    if config in ("Release", "MinSizeRel"):
        names = [section.Name.rstrip(b"\0").decode() for section in pe.sections]
        # Long section names (".debug_info") stand in the symbol table and read as "/4", "/19".
        expect("debug sections", [n for n in names if n.startswith(("/", ".debug"))], [])
        expect("symbol table", pe.FILE_HEADER.PointerToSymbolTable, 0)

    for failure in failures:
        print(failure)
    print("header and manifest read back as built" if not failures else "mismatch")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
