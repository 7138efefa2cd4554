#!/usr/bin/env bash
# Renders the icon's PNG sizes from its SVG after a change of the SVG; the
# build installs the PNGs as they are kept here. Needs rsvg-convert (Debian
# package librsvg2-bin), which the build itself does not.
set -euo pipefail
cd "$(dirname "$0")"
for size in 16 32 48 256; do
  rsvg-convert -w "$size" -h "$size" com.orvik.wykdesk.svg -o "com.orvik.wykdesk-$size.png"
done
