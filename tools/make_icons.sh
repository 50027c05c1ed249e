#!/bin/sh
# Draws the menu icons of the window programs into data/icons/: a shield
# with the signal bars of the radio link, blue for the configurator, and
# with a down arrow onto a chip, green, for the firmware loader. Drawn at
# 256 pixels and scaled to every size of the hicolor theme the programs
# install. Needs ImageMagick. Run from anywhere: tools/make_icons.sh
set -e
out="$(cd "$(dirname "$0")/.." && pwd)/data/icons"
sizes="16 22 24 32 48 64 128 256"
shield="path 'M 128,10 L 230,34 L 230,128 Q 230,206 128,248 Q 26,206 26,128 L 26,34 Z'"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

convert -size 256x256 xc:none \
  -fill '#1d3f73' -stroke '#0d2547' -strokewidth 8 -draw "$shield" \
  -stroke none -fill '#ffcc33' \
  -draw "rectangle 62,170 88,200" -draw "rectangle 102,140 128,200" \
  -draw "rectangle 142,110 168,200" -draw "rectangle 182,80 208,200" \
  "$tmp/panelsetup.png"

convert -size 256x256 xc:none \
  -fill '#1f6b3a' -stroke '#0e3b1f' -strokewidth 8 -draw "$shield" \
  -stroke none -fill '#ffcc33' \
  -draw "rectangle 112,50 144,120" -draw "polygon 84,118 172,118 128,160" \
  -fill '#e8eef5' -draw "roundrectangle 76,170 180,214 8,8" \
  -fill '#0e3b1f' -draw "rectangle 92,182 104,202" -draw "rectangle 122,182 134,202" \
  -draw "rectangle 152,182 164,202" \
  "$tmp/fwflasher.png"

for program in panelsetup fwflasher; do
  for size in $sizes; do
    mkdir -p "$out/${size}x${size}"
    convert "$tmp/$program.png" -resize "${size}x${size}" -strip "PNG32:$out/${size}x${size}/$program.png"
  done
done
echo "$out"
