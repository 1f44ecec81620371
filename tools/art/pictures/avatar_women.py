# Profile avatar for women: a faceless bust with shoulder-length hair and a round-neck top on a rose disc.
import sys
from brand_common import avatar

hair_back = ('<path d="M38,50 C36,28 48,22 60,22 C74,22 84,30 82,50 C82,66 86,78 90,86 C80,88 70,84 66,78 L54,80 '
             'C50,84 40,88 30,82 C34,78 38,66 38,50 Z" fill="#3A2018"/>')
hair_front = ('<path d="M42,52 C40,34 50,28 62,28 C74,28 80,36 78,52 C76,42 70,36 62,36 C56,40 48,44 42,52 Z" fill="#4A2A1E"/>'
              '<path d="M54,31 C62,28 72,31 76,38 C70,34 62,33 56,35 Z" fill="#6A3E2A"/>')
collar = '<path d="M48,85 C52,94 68,94 72,85 L68,84 C64,90 56,90 52,84 Z" fill="#F7F3EA"/>'
avatar(sys.argv[1], [(0, "#FF6B8E"), (1, "#8E1E4E")], hair_back, hair_front,
       [(0, "#3E9E62"), (1, "#1F5E3B")], collar, ears=False)
