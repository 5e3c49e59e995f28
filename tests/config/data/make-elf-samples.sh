#!/bin/sh
# Rebuilds the ELF sample files that the version-reader tests read. Each is
# a relocatable ELF object whose only content is the section
# ".vazivazor_version" holding sample-version.txt, made by GNU objcopy from
# the raw text, in four flavours: 64/32 bit, little/big endian.
#   sh make-elf-samples.sh        (run in this folder; needs binutils)
# The files are committed, so the tests do not need objcopy themselves.
set -eu
cd "$(dirname "$0")"
for target in elf64-x86-64:sample-le64.elf elf32-i386:sample-le32.elf \
              elf64-big:sample-be64.elf elf32-big:sample-be32.elf; do
  format=${target%%:*}
  output=${target#*:}
  objcopy -I binary -O "$format" \
    --rename-section .data=.vazivazor_version,contents,readonly \
    --strip-all sample-version.txt "$output"
done
# A file without the section.
objcopy -I binary -O elf64-x86-64 --strip-all sample-version.txt no-version-section.elf
