#!/usr/bin/env bash
# Draws the built-in pictures into assets/images/: the plain white slide background, three soft
# backgrounds a congregation reads dark-blue Gurmukhi over, the settings' extra backgrounds, and
# the side bar's logo, book and round pictures. Each picture stays small (under 30 KB).
set -euo pipefail

convert_bin=/usr/bin/convert
[[ -x $convert_bin ]] || convert_bin=convert
out="$(cd "$(dirname "$0")/.." && pwd)/assets/images"
font=/usr/share/fonts/truetype/noto/NotoSansGurmukhi-Bold.ttf
mkdir -p "$out"

draw() { "$convert_bin" "$@"; }

# Slide backgrounds: 1280x720, soft and low in contrast.
soft_background() { # name top-colour bottom-colour
  draw -size 1280x720 "gradient:$2-$3" -blur 0x8 -quality 55 -strip "$out/$1"
}
draw -size 1280x720 xc:white -quality 60 -strip "$out/white.jpg"
soft_background 1.jpg '#FFF8E7' '#F6E3C3'
soft_background 5.jpg '#FDEFEA' '#F6D9CF'
soft_background 6.jpg '#EEF5FB' '#D9E7F3'

# Settings backgrounds: fewer colours keep the PNGs small.
soft_png() { # name top-colour bottom-colour
  draw -size 640x360 "gradient:$2-$3" -colors 32 +dither -strip \
    -define png:compression-filter=0 "PNG8:$out/$1"
}
soft_png background4.png '#F4F1FA' '#E1D9F0'
soft_png background5.png '#F1F8EE' '#DCEBD4'
soft_png background6.png '#FFF6F0' '#F3DDCB'

# Logo: the Ik Onkar in white on an orange-red disc.
draw -size 128x128 xc:none -fill '#FC8B27' -draw 'circle 64,64 64,2' \
  -fill '#F83219' -draw 'circle 64,64 64,14' \
  -font "$font" -pointsize 64 -fill white -gravity center -annotate +0+4 'ੴ' \
  -strip "$out/logo000.png"

# Book: a closed gutka with a golden frame and the edge of its pages.
draw -size 128x128 xc:none \
  -fill '#F5EBD6' -draw 'roundrectangle 30,18 108,114 6,6' \
  -fill '#8E1B1B' -draw 'roundrectangle 22,12 100,108 6,6' \
  -fill none -stroke '#E9B949' -strokewidth 3 -draw 'roundrectangle 30,20 92,100 4,4' \
  -stroke none -fill '#E9B949' -draw 'circle 61,60 61,46' \
  -fill '#8E1B1B' -draw 'circle 61,60 61,52' \
  -strip "$out/gutka2.png"

# Round picture: concentric rings for the themes.
draw -size 128x128 xc:none -fill '#225398' -draw 'circle 64,64 64,2' \
  -fill '#F6E3C3' -draw 'circle 64,64 64,16' \
  -fill '#FE3E26' -draw 'circle 64,64 64,32' \
  -fill white -draw 'circle 64,64 64,48' \
  -strip "$out/img.png"

ls -l "$out"
