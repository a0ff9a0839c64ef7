#!/bin/bash
# Exits 0 when the kernel runs 32-bit x86 programs: it runs a 93-byte i386
# program that only exits, written here byte by byte (no 32-bit tool needs to be
# installed to tell).
set -u
probe=$(mktemp)
trap 'rm -f "$probe"' EXIT
# The ELF header, one loadable segment of the whole file, then: mov eax, 1; xor ebx, ebx; int 0x80.
printf '\177ELF\1\1\1\0\0\0\0\0\0\0\0\0\2\0\3\0\1\0\0\0\124\200\4\10\64\0\0\0\0\0\0\0\0\0\0\0\64\0\40\0\1\0\0\0\0\0\0\0'\
'\1\0\0\0\0\0\0\0\0\200\4\10\0\200\4\10\135\0\0\0\135\0\0\0\5\0\0\0\0\20\0\0'\
'\270\1\0\0\0\61\333\315\200' >"$probe"
chmod +x "$probe"
"$probe" 2>/dev/null
