# Profile avatar for men: a faceless bust with short hair and an open-collar shirt on a blue disc.
import sys
from brand_common import avatar

hair_front = ('<path d="M42,48 C40,32 50,26 60,26 C72,26 80,32 78,48 C76,40 72,37 66,37 C58,38 50,37 46,40 C44,42 43,45 42,48 Z" '
              'fill="#2A1A12"/><path d="M50,30 C56,27 66,27 72,31 C66,30 58,30 52,33 Z" fill="#4A3224"/>')
collar = ('<path d="M50,84 L60,98 L70,84 L66,82 L60,92 L54,82 Z" fill="#F7F3EA"/>'
          '<path d="M60,92 L54,82 L50,84 L60,98 Z" fill="#D9DCE4"/>')
avatar(sys.argv[1], [(0, "#1D5FA8"), (1, "#0B1E3A")], "", hair_front,
       [(0, "#3BA7C9"), (1, "#1B6E99")], collar)
