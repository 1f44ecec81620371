# Shared drawing for the two profile avatars: a faceless bust on a round tinted disc, wearing the congress badge.
from brand_common import Svg, ACCENT, WARM, f


def avatar(path, disc, hair_back, hair_front, shirt, collar, skin=("#E8B886", "#C98E6B"), ears=True):
    s = Svg(360, 360, 120, 120)
    cid = s.uid("c")
    s.defs.append(f'<clipPath id="{cid}"><circle cx="60" cy="60" r="58"/></clipPath>')
    s.add(f'<circle cx="60" cy="60" r="58" fill="{s.lin(disc)}"/>')
    s.add(f'<circle cx="60" cy="60" r="58" fill="{s.rad([(0, "#FFFFFF", 0.18), (1, "#FFFFFF", 0)], 0.35, 0.3, 0.7)}"/>')
    g = [f'<g clip-path="url(#{cid})">']
    g.append(hair_back)
    # neck, then shoulders and shirt
    g.append('<g transform="translate(0,-5)">')
    g.append(f'<path d="M52,66 V84 C52,88 68,88 68,84 V66 Z" fill="{skin[1]}"/>')
    g.append(f'<path d="M14,124 C14,100 30,88 50,84 C54,90 66,90 70,84 C90,88 106,100 106,124 Z" fill="{s.lin(shirt)}"/>')
    g.append(collar)
    # lanyard and badge in the brand colours
    g.append(f'<path d="M47,86 L56,108 M73,86 L64,108" stroke="{ACCENT}" stroke-width="2.6" fill="none" stroke-linecap="round"/>')
    g.append(f'<rect x="52" y="104" width="16" height="14" rx="2.5" fill="{s.lin([(0, ACCENT), (1, WARM)], 0, 0, 1, 1)}"/>'
             '<rect x="55" y="108" width="10" height="2" rx="1" fill="#FFFFFF" opacity="0.9"/>'
             '<rect x="55" y="112" width="7" height="2" rx="1" fill="#FFFFFF" opacity="0.7"/>')
    g.append("</g>")
    # head: a plain oval, lit from the left
    g.append(f'<ellipse cx="60" cy="50" rx="17.5" ry="20.5" fill="{s.lin([(0, skin[0]), (1, skin[1])], 0, 0, 1, 0)}"/>')
    if ears:
        g.append(f'<ellipse cx="43" cy="52" rx="3" ry="5" fill="{skin[1]}"/><ellipse cx="77" cy="52" rx="3" ry="5" fill="{skin[1]}"/>')
    g.append(hair_front)
    g.append("</g>")
    s.add("".join(g))
    s.save(path)
