# Horizontal header logo: the arch emblem at the left, the wordmark and "TUNIS · 27–29 AUG" at the right.
import sys
from brand_common import Svg, emblem, ACCENT, WARM

s = Svg(600, 144, 200, 48)
k = 46 / 250
emblem(s, 1, 1, k)
g = s.lin([(0, ACCENT), (1, WARM)], 140, 0, 198, 0, units="userSpaceOnUse")
s.add('<text x="46" y="29" font-family="League Spartan" font-size="25" letter-spacing="0.6">'
      '<tspan font-weight="bold" fill="#FFFFFF">TALVOR</tspan>'
      f'<tspan font-weight="300" fill="{g}" dx="5">2025</tspan></text>')
s.add('<text x="46.5" y="42" font-family="League Spartan" font-weight="500" font-size="8.6" letter-spacing="2.1" '
      'fill="#FFD9C2">TUNIS · 27–29 AUG</text>')
s.save(sys.argv[1])
