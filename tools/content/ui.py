import os
from content_out import OUT as CONTENT  # noqa: E402  (content/, or $HUNCH_CONTENT_OUT)
import os
INK="#2B2D42"; PAPER="#FFF8F0"; SKY="#8ECAE6"; LEAF="#7BC47F"; SUN="#FFB703"; BERRY="#E76F51"; PLUM="#6D597A"
out=os.path.join(CONTENT, "art/gameplay"); os.makedirs(out, exist_ok=True)
def svg(body, w, h): return f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n{body}\n</svg>\n'
def w(name, body, wd=160, ht=160): open(f"{out}/{name}.svg","w").write(svg(body, wd, ht))
S=f'stroke="{INK}" stroke-width="6" stroke-linejoin="round" stroke-linecap="round"'
def btn(fill): return f'<rect x="6" y="10" width="148" height="144" rx="40" fill="{INK}"/><rect x="6" y="4" width="148" height="140" rx="40" fill="{fill}" {S}/>'
# Round buttons with their icon.
bulb=f'<path d="M80 30 C52 30 40 52 44 72 C48 90 62 96 64 110 L96 110 C98 96 112 90 116 72 C120 52 108 30 80 30 Z" fill="{SUN}" {S}/><path d="M66 120 L94 120 M70 132 L90 132" {S} fill="none"/><path d="M70 70 Q80 58 90 70" fill="none" stroke="{INK}" stroke-width="5" stroke-linecap="round"/>'
w("btn_hint", btn(PAPER)+bulb)
w("btn_next", btn(LEAF)+f'<path d="M44 78 L98 78 L98 54 L124 80 L98 106 L98 84 L44 84 Z" fill="{PAPER}" {S}/>')
w("btn_menu", btn(PAPER)+f'<path d="M36 80 L80 40 L124 80 L112 80 L112 120 L48 120 L48 80 Z" fill="{SKY}" {S}/><rect x="70" y="92" width="20" height="28" fill="{PAPER}" {S}/>')
gear=""
import math
pts=[]
for i in range(16):
    a=i*math.pi/8; r=46 if i%2==0 else 34
    pts.append(f"{80+r*math.cos(a):.1f},{76+r*math.sin(a):.1f}")
w("btn_settings", btn(PAPER)+f'<polygon points="{" ".join(pts)}" fill="{PLUM}" {S}/><circle cx="80" cy="76" r="14" fill="{PAPER}" {S}/>')
# Switch faces.
note=f'<path d="M64 108 L64 44 L112 34 L112 96" fill="none" {S}/><ellipse cx="54" cy="110" rx="14" ry="11" fill="{INK}"/><ellipse cx="102" cy="98" rx="14" ry="11" fill="{INK}"/>'
speaker=f'<path d="M36 62 L56 62 L82 40 L82 112 L56 92 L36 92 Z" fill="{SUN}" {S}/>'
waves=f'<path d="M96 58 Q110 76 96 94 M108 46 Q130 76 108 106" fill="none" {S}/>'
phone=f'<rect x="56" y="34" width="48" height="86" rx="10" fill="{SKY}" {S}/><path d="M40 58 L34 76 L40 94 M120 58 L126 76 L120 94" fill="none" {S}/>'
cross=f'<path d="M30 128 L130 28" stroke="{BERRY}" stroke-width="12" stroke-linecap="round"/>'
w("music_on", btn(LEAF)+note); w("music_off", btn("#D8D3CC")+note+cross)
w("sound_on", btn(LEAF)+speaker+waves); w("sound_off", btn("#D8D3CC")+speaker+cross)
w("vibrate_on", btn(LEAF)+phone); w("vibrate_off", btn("#D8D3CC")+phone+cross)
# Stars.
sp=[]
for i in range(10):
    a=-math.pi/2+i*math.pi/5; r=66 if i%2==0 else 28
    sp.append(f"{80+r*math.cos(a):.1f},{84+r*math.sin(a):.1f}")
w("star_on", f'<polygon points="{" ".join(sp)}" fill="{SUN}" {S}/>')
w("star_off", f'<polygon points="{" ".join(sp)}" fill="#D8D3CC" {S}/>')
# Success mark (world sprite, 1.6 units).
w("success", f'<circle cx="80" cy="80" r="70" fill="{LEAF}" {S}/><path d="M44 82 L70 108 L118 54" fill="none" stroke="{PAPER}" stroke-width="16" stroke-linecap="round" stroke-linejoin="round"/>')
# Pen: a pencil whose tip is at the lower-left corner.
w("pen", f'<path d="M14 146 L24 108 L112 20 Q124 8 136 20 L140 24 Q152 36 140 48 L52 136 Z" fill="{SUN}" {S}/><path d="M14 146 L24 108 L52 136 Z" fill="{PAPER}" {S}/><path d="M14 146 L18 132 L28 142 Z" fill="{INK}"/><path d="M100 32 L128 60" {S}/>')
# Pointing hand (fingertip at the top-left).
w("hand", f'<path d="M30 24 Q30 10 44 10 Q58 10 58 24 L58 74 Q70 62 84 70 Q96 62 108 72 Q122 66 130 80 L136 120 Q140 146 116 152 L64 152 Q44 150 36 128 L18 96 Q12 82 24 78 Q34 76 40 88 L30 78 Z" fill="{PAPER}" {S}/><path d="M84 70 L84 96 M108 72 L108 98" fill="none" {S}/>', 160, 160)
# Point of a Draw level (lit for the hint).
w("point", f'<circle cx="40" cy="40" r="34" fill="{SUN}" opacity="0.35"/><circle cx="40" cy="40" r="22" fill="{BERRY}" stroke="{INK}" stroke-width="6"/><circle cx="34" cy="34" r="6" fill="#FFFFFF" opacity="0.7"/>', 80, 80)
# Panels.
w("panel", f'<rect x="8" y="14" width="584" height="578" rx="56" fill="{INK}"/><rect x="8" y="8" width="584" height="574" rx="56" fill="{PAPER}" {S}/>', 600, 600)
w("button_wide", f'<rect x="6" y="12" width="388" height="128" rx="56" fill="{INK}"/><rect x="6" y="6" width="388" height="128" rx="56" fill="{SUN}" {S}/>', 400, 146)
w("button_wide_plain", f'<rect x="6" y="12" width="388" height="128" rx="56" fill="{INK}"/><rect x="6" y="6" width="388" height="128" rx="56" fill="{PAPER}" {S}/>', 400, 146)
w("close", f'<circle cx="50" cy="50" r="42" fill="{BERRY}" {S}/><path d="M34 34 L66 66 M66 34 L34 66" stroke="{PAPER}" stroke-width="10" stroke-linecap="round"/>', 100, 100)
w("field", f'<rect x="4" y="4" width="392" height="92" rx="24" fill="#FFFFFF" {S}/>', 400, 100)
# Coming soon: a little sun behind a cloud.
w("soon", f'<circle cx="120" cy="80" r="46" fill="{SUN}" {S}/><path d="M40 150 Q30 110 70 110 Q80 80 112 92 Q140 70 164 100 Q200 96 200 130 Q214 150 190 158 L56 158 Q36 160 40 150 Z" fill="#FFFFFF" {S}/>', 240, 180)
# Mode badges (per-mode panels).
w("mode_draw", f'<circle cx="60" cy="60" r="52" fill="{SKY}" {S}/><path d="M30 84 Q50 40 66 66 Q80 90 94 36" fill="none" stroke="{BERRY}" stroke-width="8" stroke-linecap="round"/>', 120, 120)
w("mode_delete", f'<circle cx="60" cy="60" r="52" fill="{SKY}" {S}/><path d="M30 70 L62 38 L92 68 L70 90 L50 90 Z" fill="{BERRY}" {S}/><path d="M46 54 L76 84" {S}/>', 120, 120)
w("mode_search", f'<circle cx="60" cy="60" r="52" fill="{SKY}" {S}/><circle cx="54" cy="52" r="22" fill="#FFFFFF" {S}/><path d="M70 68 L92 90" stroke="{INK}" stroke-width="10" stroke-linecap="round"/>', 120, 120)
w("mode_drag", f'<circle cx="60" cy="60" r="52" fill="{SKY}" {S}/><path d="M24 60 L96 60 M80 44 L96 60 L80 76" fill="none" stroke="{BERRY}" stroke-width="8" stroke-linecap="round" stroke-linejoin="round"/>', 120, 120)
# Tap: a fingertip on a spot, with the ring of the press around it.
w("mode_tap", f'<circle cx="60" cy="60" r="52" fill="{SKY}" {S}/><circle cx="60" cy="56" r="24" fill="none" stroke="{BERRY}" stroke-width="7"/><circle cx="60" cy="56" r="9" fill="{BERRY}"/><path d="M30 30 L38 38 M90 30 L82 38 M60 18 L60 26" fill="none" stroke="{INK}" stroke-width="6" stroke-linecap="round"/>', 120, 120)
# X-ray: the glass of Search with a bone showing through its dark lens.
w("mode_xray", f'<circle cx="60" cy="60" r="52" fill="{SKY}" {S}/><circle cx="54" cy="52" r="22" fill="{INK}" {S}/><path d="M44 60 L64 44" stroke="#FFFFFF" stroke-width="6" stroke-linecap="round"/><circle cx="42" cy="58" r="4" fill="#FFFFFF"/><circle cx="46" cy="63" r="4" fill="#FFFFFF"/><circle cx="62" cy="41" r="4" fill="#FFFFFF"/><circle cx="67" cy="46" r="4" fill="#FFFFFF"/><path d="M70 68 L92 90" stroke="{INK}" stroke-width="10" stroke-linecap="round"/>', 120, 120)
# Wipe: a sponge sweeping a clean band through the paint.
w("mode_wipe", f'<circle cx="60" cy="60" r="52" fill="{SKY}" {S}/><path d="M26 84 Q60 64 94 84" fill="none" stroke="#FFFFFF" stroke-width="12" stroke-linecap="round"/><rect x="40" y="30" width="44" height="30" rx="10" fill="{SUN}" {S} transform="rotate(-14 62 45)"/><circle cx="54" cy="44" r="3" fill="{INK}"/><circle cx="68" cy="40" r="3" fill="{INK}"/>', 120, 120)
# The settings panel's language button: the switches' shape, its caption drawn over it.
w("language", btn(SKY))
# Chapter avatars.
w("chapter_cheating", f'<circle cx="100" cy="100" r="90" fill="{PLUM}" {S}/><circle cx="100" cy="96" r="50" fill="{SUN}" {S}/><path d="M64 84 L136 84" stroke="{INK}" stroke-width="16" stroke-linecap="round"/><path d="M80 118 Q104 128 124 112" fill="none" {S}/>', 200, 200)
w("chapter_human", f'<circle cx="100" cy="100" r="90" fill="{SKY}" {S}/><circle cx="100" cy="80" r="32" fill="{SUN}" {S}/><path d="M50 170 Q54 120 100 120 Q146 120 150 170 Z" fill="{BERRY}" {S}/>', 200, 200)
w("chapter_circle", f'<circle cx="100" cy="100" r="90" fill="{LEAF}" {S}/><circle cx="100" cy="100" r="54" fill="none" stroke="{PAPER}" stroke-width="16"/><circle cx="100" cy="100" r="54" fill="none" stroke="{INK}" stroke-width="6"/>', 200, 200)
w("chapter_around", f'<circle cx="100" cy="100" r="90" fill="{SUN}" {S}/><path d="M40 100 Q100 40 160 100 Q100 160 40 100 Z" fill="{SKY}" {S}/><circle cx="100" cy="100" r="18" fill="{INK}"/>', 200, 200)
# Transition: a sweeping paper screen with dots.
w("dots", f'<circle cx="40" cy="40" r="20" fill="{BERRY}"/><circle cx="120" cy="40" r="20" fill="{SUN}"/><circle cx="200" cy="40" r="20" fill="{LEAF}"/>', 240, 80)
print("ok")

w("band_top", f'<rect x="0" y="0" width="1080" height="250" fill="{PAPER}"/><path d="M0 247 L1080 247" stroke="{INK}" stroke-width="6"/>', 1080, 250)
w("band_bottom", f'<rect x="0" y="0" width="1080" height="300" fill="{PAPER}"/><path d="M0 3 L1080 3" stroke="{INK}" stroke-width="6"/>', 1080, 300)
w("bubble", f'<rect x="6" y="10" width="848" height="104" rx="52" fill="{INK}"/><rect x="6" y="6" width="848" height="104" rx="52" fill="#FFFFFF" {S}/>', 860, 120)
