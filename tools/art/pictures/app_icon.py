# The app's icon for menus and launchers: the arch emblem on a dark rounded square, so that it reads on
# light and dark launcher backgrounds alike.
import sys
from brand_common import Svg, emblem, INK

s = Svg(512, 512, 256, 256)
bg = s.lin([(0, INK[2]), (1, INK[0])], 0, 0, 0, 1)
s.add(f'<rect x="8" y="8" width="240" height="240" rx="48" fill="{bg}"/>')
emblem(s, 128 - 100 * 0.78, 30, 0.78)
s.save(sys.argv[1])
