#!/bin/sh
set -eu
apt-get update -qq
pk=$(sed -n '/^packages="/,/^"/p' scripts/install-deps | grep -v '"')
apt-get install -y --no-install-recommends --print-uris $pk > /tmp/uris
grep "^'" /tmp/uris | wc -l
grep "^'" /tmp/uris | awk '{s+=$3} END {printf "%.0f MB\n", s/1e6}'
grep -E "^Need to get|After this operation" /tmp/uris || true
apt-get install -y --no-install-recommends -s $pk | grep -E "newly installed" 
