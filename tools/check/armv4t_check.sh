#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that our own code runs on the handheld's ARM920T (ARMv4T): lists the instructions of
# every object file of our sources in a build folder (objdump) and fails on any from ARMv5 or
# later: blx, clz, ldrd/strd, pld, bkpt, the DSP multiplies (smulxy, smulwy, smlaxy, smlawy,
# smlalxy), the saturating qadd/qsub/qdadd/qdsub, the ARMv5 coprocessor forms, ARMv6 and v7
# ones, and any VFP or NEON instruction (the ARM920T has no floating-point unit).
# First it proves itself on a probe compiled for ARMv5TE, which must fail.
#   tools/check/armv4t_check.sh BUILD_FOLDER             our objects (CMakeFiles/*/src/...)
#   tools/check/armv4t_check.sh --program PROGRAM        only counts, per instruction, what a whole
#                                                  program holds (the libraries too); never fails
set -euo pipefail
objdump=arm-linux-gnueabi-objdump
gcc=arm-linux-gnueabi-gcc

# Mnemonics (condition and flag suffixes stripped below) newer than ARMv4T.
newer='^(blx|clz|ldrd|strd|pld|pli|bkpt|smul(bb|bt|tb|tt|wb|wt)|smla(bb|bt|tb|tt|wb|wt)|smlal(bb|bt|tb|tt)|qd?(add|sub)(8|16)?|ldc2l?|stc2l?|cdp2|mcr2|mrc2|mcrr2?|mrrc2?|ldrex[bhd]?|strex[bhd]?|clrex|rev(16|sh)?|rbit|[su]xt(a?b|a?h|a?b16)|ssat(16)?|usat(16)?|[su]h?(add|sub)(8|16)|[su]asx|[su]sax|uq(add|sub)(8|16)|sel|pkh(bt|tb)|smmu[ls]r?|smml[as]r?|smuad|smusd|smlad|smlsd|smlald|smlsld|umaal|usada?8|movw|movt|ubfx|sbfx|bfi|bfc|mls|[su]div|dmb|dsb|isb|wfe|wfi|sev|yield|cps(ie|id)?|srs|rfe|setend|v[a-z0-9.]+|fld[sdm].*|fst[sdm].*|fmxr|fmrx|fmstat)$'

# "count mnemonic" lines for the instructions of the files given, newer ones only.
newer_instructions() {
  # Instruction lines: "addr:<TAB>mnemonic<TAB>operands". A mnemonic counts as it stands and
  # without a condition code at its end (clzeq is clz; smmls stays smmls).
  "$objdump" -d --no-show-raw-insn "$@" 2>/dev/null |
    awk -F'\t' -v newer="$newer" '/^ *[0-9a-f]+:\t/ && NF >= 2 {
      split($2, word, /[ .]/)
      bare = word[1]
      sub(/(eq|ne|cs|cc|hs|lo|mi|pl|vs|vc|hi|ls|ge|lt|gt|le|al)$/, "", bare)
      if (word[1] ~ newer || bare ~ newer) print word[1]
    }' | sort | uniq -c | sort -rn
}

if [ "${1:-}" = "--program" ]; then
  newer_instructions "$2"
  exit 0
fi

build=$1
probe_dir=$(mktemp -d /tmp/velvet-armv4t-XXXXXX)
trap 'rm -rf "$probe_dir"' EXIT
# The probe: a count of leading zeros, which ARMv5TE does in one clz.
printf 'int probe(unsigned x) { return __builtin_clz(x); }\n' >"$probe_dir/probe.c"
"$gcc" -O2 -march=armv5te -marm -c "$probe_dir/probe.c" -o "$probe_dir/probe.o"
if [ -z "$(newer_instructions "$probe_dir/probe.o")" ]; then
  echo "armv4t_check: the ARMv5TE probe passed: the check sees nothing" >&2
  exit 2
fi

mapfile -t objects < <(find "$build/CMakeFiles" -path '*/src/*' -name '*.o' | sort)
if ((${#objects[@]} == 0)); then
  echo "armv4t_check: no object files of ours under $build/CMakeFiles" >&2
  exit 2
fi
status=0
for object in "${objects[@]}"; do
  found=$(newer_instructions "$object")
  if [ -n "$found" ]; then
    status=1
    echo "ARMv5 or later in ${object#"$build"/}:"
    echo "$found"
  fi
done
((status)) || echo "armv4t_check: ${#objects[@]} object files of ours, no instruction newer than ARMv4T"
exit $status
