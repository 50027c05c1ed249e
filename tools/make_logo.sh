#!/bin/sh
# Draws the programs' logos. logo.jpg at the repository root is the
# configurator's: a blue shield with "GSM", the signal bars of the radio
# link and the word "ОХРАНА". data/fwflasher-logo.jpg is the firmware
# loader's: a green shield with a down arrow onto a chip, as its menu
# icon, and the words "ПРОШИВКА" and "загрузчик ПО".
# Needs ImageMagick. Run from anywhere: tools/make_logo.sh
set -e
root="$(dirname "$0")/.."
font=DejaVu-Sans-Bold
shield="path 'M 70,14 L 126,26 L 126,86 Q 126,140 70,172 Q 14,140 14,86 L 14,26 Z'"
half="path 'M 70,24 L 116,34 L 116,86 Q 116,132 70,160 Z'"

convert -size 306x186 xc:'#f4f6fa' \
  -fill '#1d3f73' -stroke '#0d2547' -strokewidth 3 -draw "$shield" \
  -fill '#2f6fbf' -stroke none -draw "$half" \
  -fill white -font "$font" -pointsize 30 -annotate +33+100 'GSM' \
  -fill '#ffcc33' \
  -draw "rectangle 44,132 52,140" -draw "rectangle 58,124 66,140" \
  -draw "rectangle 72,116 80,140" -draw "rectangle 86,108 94,140" \
  -fill '#1d3f73' -font "$font" -pointsize 30 -annotate +142+78 'ОХРАНА' \
  -fill '#2f6fbf' -font DejaVu-Sans -pointsize 17 -annotate +144+106 'сигнализация' \
  -stroke '#ffcc33' -strokewidth 4 -draw "line 144,122 292,122" \
  -stroke none -fill '#5a6b80' -font DejaVu-Sans -pointsize 14 -annotate +144+148 'конфигуратор' \
  -quality 92 "$root/logo.jpg"

convert -size 306x186 xc:'#f4f6fa' \
  -fill '#1f6b3a' -stroke '#0e3b1f' -strokewidth 3 -draw "$shield" \
  -fill '#2e8a50' -stroke none -draw "$half" \
  -fill '#ffcc33' -draw "rectangle 62,40 78,86" -draw "polygon 48,84 92,84 70,110" \
  -fill '#e8eef5' -draw "roundrectangle 40,118 100,142 5,5" \
  -fill '#0e3b1f' -draw "rectangle 50,125 58,136" -draw "rectangle 66,125 74,136" \
  -draw "rectangle 82,125 90,136" \
  -fill '#1f6b3a' -font "$font" -pointsize 22 -annotate +142+76 'ПРОШИВКА' \
  -fill '#2e8a50' -font DejaVu-Sans -pointsize 17 -annotate +144+106 'охранной панели' \
  -stroke '#ffcc33' -strokewidth 4 -draw "line 144,122 296,122" \
  -stroke none -fill '#5a6b80' -font DejaVu-Sans -pointsize 14 -annotate +144+148 'загрузчик ПО' \
  -quality 92 "$root/data/fwflasher-logo.jpg"
echo "$root/logo.jpg $root/data/fwflasher-logo.jpg"
