"""The hardware library's checked evaluation is compiled for processors with
the fused multiply-add (and so the three-operand encoding); everything else in
the library must run on any x86-64 processor.  Fails if a function outside the
checked evaluation holds an instruction of that encoding, as it would if the
linker took a shared inline function from a checked object.  The checked
evaluation's functions are those of its namespaces (orbit::sse,
orbit::sse_arith) and those that name its types (SseReal and the rest, which
no other code takes), such as a member that a build without inlining leaves
as a call.

Usage: checked_code_only.py LIBRARY
"""
import re
import shutil
import subprocess
import sys

FUNCTION = re.compile(r"^[0-9a-f]+ <(.*)>:$")
# A mnemonic of the three-operand encoding: every one starts with v (no
# instruction of the two-operand set that a compiler emits does).
ENCODED = re.compile(r"^\s*[0-9a-f]+:\s+v[a-z0-9]+\s")
CHECKED = re.compile(r"orbit::(sse(_arith)?::|Sse[A-Z]\w*|Undecided\(\))")


def offending_functions(disassembly):
    offending, name = [], None
    for line in disassembly.splitlines():
        header = FUNCTION.match(line)
        if header:
            name = header.group(1)
            continue
        if name is not None and ENCODED.match(line):
            if not CHECKED.search(name):
                offending.append(name)
            name = None  # one hit per function is enough
    return offending


def main():
    objdump = shutil.which("objdump")
    if objdump is None:
        sys.exit("objdump not found")
    disassembly = subprocess.run([objdump, "-d", "--no-show-raw-insn", "-C", sys.argv[1]], check=True,
                                 capture_output=True, text=True).stdout
    if not any(CHECKED.search(line) for line in disassembly.splitlines() if FUNCTION.match(line)):
        sys.exit("no function of the checked evaluation found: is this the hardware library?")
    offending = offending_functions(disassembly)
    for name in offending:
        print("outside the checked evaluation:", name)
    sys.exit(1 if offending else 0)


if __name__ == "__main__":
    main()
