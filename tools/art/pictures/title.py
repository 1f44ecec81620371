# Wordmark "TALVOR 2025": the name in bold white, the year in the accent gradient (League Spartan).
import sys
from brand_common import Svg, ACCENT, WARM

s = Svg(780, 180, 260, 60)
g = s.lin([(0, ACCENT), (1, WARM)], 160, 0, 245, 0, units="userSpaceOnUse")
s.add('<text x="130" y="43" font-family="League Spartan" font-size="39" letter-spacing="1.2" text-anchor="middle">'
      '<tspan font-weight="bold" fill="#FFFFFF">TALVOR</tspan>'
      f'<tspan font-weight="300" fill="{g}" dx="8">2025</tspan></text>')
s.save(sys.argv[1])
