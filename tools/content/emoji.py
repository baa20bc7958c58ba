import os
from content_out import OUT as CONTENT  # noqa: E402  (content/, or $HUNCH_CONTENT_OUT)
import os
INK="#2B2D42"; PAPER="#FFF8F0"; SKY="#8ECAE6"; LEAF="#7BC47F"; SUN="#FFB703"; BERRY="#E76F51"; PLUM="#6D597A"
out=os.path.join(CONTENT, "art/emoji"); os.makedirs(out, exist_ok=True)
def svg(body, w=256, h=256):
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n{body}\n</svg>\n'
def face(fill=SUN):
    return f'<circle cx="128" cy="128" r="112" fill="{fill}" stroke="{INK}" stroke-width="8"/>\n<ellipse cx="92" cy="70" rx="26" ry="14" fill="#FFFFFF" opacity="0.35"/>'
def eye(x,y,r=13): return f'<circle cx="{x}" cy="{y}" r="{r}" fill="{INK}"/><circle cx="{x+4}" cy="{y-4}" r="4" fill="#FFFFFF"/>'
def arc(d,w=8,c=INK): return f'<path d="{d}" fill="none" stroke="{c}" stroke-width="{w}" stroke-linecap="round" stroke-linejoin="round"/>'
def heart(x,y,s=1):
    return f'<path transform="translate({x},{y}) scale({s})" d="M0 12 C-28 -8 -18 -30 0 -16 C18 -30 28 -8 0 12 Z" fill="{BERRY}" stroke="{INK}" stroke-width="5" stroke-linejoin="round"/>'
def cheeks(): return f'<circle cx="62" cy="150" r="14" fill="{BERRY}" opacity="0.35"/><circle cx="194" cy="150" r="14" fill="{BERRY}" opacity="0.35"/>'
E={}
E["tym"]=face()+heart(86,108,1.3)+heart(170,108,1.3)+arc("M78 158 Q128 205 178 158")+cheeks()
E["socool"]=face()+f'<path d="M44 96 L212 96 L204 110 Q196 140 160 138 Q136 136 130 112 L126 112 Q120 136 96 138 Q60 140 52 110 Z" fill="{INK}"/><path d="M64 104 L92 104" stroke="#FFFFFF" stroke-width="5" stroke-linecap="round" opacity="0.6"/>'+arc("M92 172 Q136 190 172 160")
E["moaz"]=face()+arc("M92 96 m-18 0 a18 18 0 1 0 36 0 a12 12 0 1 0 -24 0 a6 6 0 1 0 12 0",6)+arc("M164 96 m-18 0 a18 18 0 1 0 36 0 a12 12 0 1 0 -24 0 a6 6 0 1 0 12 0",6)+arc("M80 168 Q96 152 112 168 T144 168 T176 168")
E["think"]=face()+eye(96,96,11)+eye(160,92,11)+arc("M78 70 Q96 58 114 68",7)+arc("M146 62 Q164 54 182 62",7)+arc("M104 168 L150 162")+f'<path d="M150 214 Q140 190 160 178 Q186 168 196 186 Q204 204 186 214 Z" fill="{SUN}" stroke="{INK}" stroke-width="7" stroke-linejoin="round"/>'+arc("M160 180 Q164 160 178 150",7)
E["cry"]=face(SKY if False else SUN)+arc("M74 104 Q94 92 114 104")+arc("M142 104 Q162 92 182 104")+f'<path d="M84 112 Q74 150 84 176 Q96 186 100 170 Q100 146 92 112 Z" fill="{SKY}" stroke="{INK}" stroke-width="5"/><path d="M172 112 Q182 150 172 176 Q160 186 156 170 Q156 146 164 112 Z" fill="{SKY}" stroke="{INK}" stroke-width="5"/>'+arc("M96 184 Q128 160 160 184")
E["haha"]=face()+arc("M72 104 Q92 80 112 104")+arc("M144 104 Q164 80 184 104")+f'<path d="M70 140 Q128 136 186 140 Q180 206 128 208 Q76 206 70 140 Z" fill="{INK}"/><path d="M96 180 Q128 168 160 180 Q150 200 128 200 Q106 200 96 180 Z" fill="{BERRY}"/>'+cheeks()
E["angry"]=face(BERRY)+eye(94,116,11)+eye(162,116,11)+arc("M66 84 L116 102",9)+arc("M190 84 L140 102",9)+arc("M90 180 Q128 150 166 180")
E["woaw"]=face()+f'<circle cx="92" cy="100" r="24" fill="#FFFFFF" stroke="{INK}" stroke-width="6"/><circle cx="164" cy="100" r="24" fill="#FFFFFF" stroke="{INK}" stroke-width="6"/>'+eye(92,102,10)+eye(164,102,10)+f'<ellipse cx="128" cy="172" rx="22" ry="28" fill="{INK}"/>'+arc("M70 62 Q90 50 110 60",7)+arc("M146 60 Q166 50 186 62",7)
E["smirked"]=face()+f'<path d="M70 104 Q92 90 114 104 Z" fill="{INK}"/><path d="M142 104 Q164 90 186 104 Z" fill="{INK}"/>'+arc("M66 92 Q90 82 116 94",7)+arc("M140 94 Q166 82 190 92",7)+arc("M100 170 Q150 176 178 148")
E["sidesmile"]=face()+eye(108,104,12)+eye(176,104,12)+arc("M112 162 Q156 190 192 150")+cheeks()
E["blink"]=face()+eye(92,100,13)+arc("M144 102 Q164 86 184 102")+arc("M80 150 Q128 200 176 150")+f'<path d="M118 172 Q128 206 148 176 Z" fill="{BERRY}" stroke="{INK}" stroke-width="5" stroke-linejoin="round"/>'
E["like"]=(f'<circle cx="128" cy="128" r="112" fill="{SKY}" stroke="{INK}" stroke-width="8"/>'
           f'<path d="M72 120 L104 120 L104 200 L72 200 Z" fill="{PLUM}" stroke="{INK}" stroke-width="7" stroke-linejoin="round"/>'
           f'<path d="M104 124 Q132 100 134 60 Q136 44 150 48 Q168 56 160 96 L156 112 L196 112 Q214 114 210 134 Q206 146 200 148 Q210 156 202 170 Q196 178 192 180 Q198 192 186 198 Q176 204 150 202 L104 198 Z" fill="{SUN}" stroke="{INK}" stroke-width="7" stroke-linejoin="round"/>')
for k,v in E.items():
    open(f"{out}/{k}.svg","w").write(svg(v))
print(sorted(E))
