# Square login logo: the arch emblem centred on a transparent square.
import sys
from brand_common import Svg, emblem

s = Svg(300, 300, 250, 250)
emblem(s, 25 + 100 - 100 * 0.98, 2, 0.98)
s.save(sys.argv[1])
