#!/usr/bin/env bash
# Compares the sweeps of two velmora-calc builds byte for byte: stdout, stderr and exit code of
# each case over units, gases, items, temperatures, ranges (rejections included) and counts.
#   bench/sweep_cmp.sh OLD_VELMORA_CALC NEW_VELMORA_CALC
# Prints each differing case and the totals; exits 1 when any case differed.
set -uo pipefail
old=$1 new=$2
root=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cases=0 differing=0
one() {  # DB ARGS...
  local db=$1; shift
  cases=$((cases + 1))
  "$old" --db "$db" "$@" >"$work/o.out" 2>"$work/o.err"; local oc=$?
  "$new" --db "$db" "$@" >"$work/n.out" 2>"$work/n.err"; local nc=$?
  if ! cmp -s "$work/o.out" "$work/n.out" || ! cmp -s "$work/o.err" "$work/n.err" ||
     [ "$oc" != "$nc" ]; then
    echo "differs: $* (exit $oc, $nc)"; differing=$((differing + 1))
  fi
}
# grid DB "COUNTS" "TEMPERATURES" "RANGES" GAS-CHOICES-VAR ITEMS-VAR
grid() {
  local db=$1 counts=$2 temps=$3 ranges=$4
  local -n gas_list=$5 item_list=$6
  local up ut t gas items r c
  for up in Pa Torr atm; do for ut in K C; do for t in $temps; do
    for gas in "${gas_list[@]}"; do for items in "${item_list[@]}"; do
      for r in $ranges; do for c in $counts; do
        # shellcheck disable=SC2086
        one "$db" --unit-pressure $up --unit-temperature $ut $gas $items --sweep "$r:$c" "$t"
      done; done
    done; done
  done; done; done
}
shipped=("--gas N2" "--gas He --gas-b Ar" "--gas-index 3 --gas-b-index 7" "--gas D2"
         "--gas H2 --gas-b-index 0")
items8=("" "--knudsen 0.01" "--viscosity" "--diffusion" "--knudsen 1e-3 --viscosity"
        "--knudsen 0.01 --diffusion" "--viscosity --diffusion" "--knudsen 0.5 --viscosity --diffusion")
grid "$root/data/gasprop.csv" "1 2 7" "300 -100 1e-4" \
  "1e-6:1e6 1e6:1e-6 0.5:2e3 133.322:133.322 1e-3:1e7 1e-7:1 2e6:3e6 1e-5:5e5 0.1:1e3" shipped items8
grid "$root/data/gasprop.csv" "100000" "300" "1e-6:1e6 1e6:1e-6 1e-3:1e7 0.5:2e3" shipped items8

# Every model, alone and in pairs, and a gas without data as A and as B.
printf '%s\r\n' '気体,分子量(g/mol),σ(Å),ε/k(K),T0(K),μ0(Pa･s),d(Å)' \
  'N2,28.01348,3.599,105.6,273.15,1.6614e-05,3.7491' 'RefAr,39.948,0,0,273.15,2.0998e-05,0' \
  'HsHe,4.0026,0,0,0,0,2.18' 'nodata,10,0,0,0,0,0' 'RefH2,2.01588,0,0,273.15,8.4e-06,2.7' \
  >"$work/models.csv"
models=("--gas RefAr" "--gas HsHe" "--gas N2 --gas-b RefAr" "--gas N2 --gas-b HsHe"
        "--gas RefAr --gas-b HsHe" "--gas HsHe --gas-b N2" "--gas RefH2 --gas-b RefAr"
        "--gas HsHe --gas-b HsHe" "--gas N2 --gas-b nodata" "--gas nodata")
items5=("" "--knudsen 0.01" "--viscosity --diffusion" "--knudsen 0.5 --viscosity --diffusion"
        "--diffusion")
grid "$work/models.csv" "1 2 7" "300" "1e-6:1e6 1e6:1e-6 1e-3:1e7 2e6:3e6 0.5:0.5" models items5
grid "$work/models.csv" "100000" "300" "1e-6:1e6 1e-3:1e7" models items5

echo "cases $cases, differing $differing"
[ "$differing" -eq 0 ]
