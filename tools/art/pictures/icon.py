# Splash emblem: the arch emblem above the "TALVOR" name and the congress year and city.
import sys
from brand_common import Svg, emblem, ACCENT, WARM, f

s = Svg(600, 750, 240, 300)
emblem(s, 120 - 100 * 0.84, 2, 0.84)
s.add('<text x="120" y="256" font-family="League Spartan" font-weight="bold" font-size="46" letter-spacing="3" '
      'text-anchor="middle" fill="#FFFFFF">TALVOR</text>')
g = s.lin([(0, ACCENT), (1, WARM)], 0, 0, 1, 0)
s.add(f'<rect x="38" y="270" width="164" height="1.6" rx="0.8" fill="{g}"/>')
s.add(f'<text x="120" y="292" font-family="League Spartan" font-weight="500" font-size="17" letter-spacing="5.5" '
      f'text-anchor="middle" fill="#FFD9C2">TUNIS · 2025</text>')
s.save(sys.argv[1])
