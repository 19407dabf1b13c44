# Writes OUT, the game's icon SVG (FROM) as a maskable icon: the icon whole
# inside the central circle that every launcher's mask keeps (40% of the
# size as radius), on the page's dark ground out to the edges.
file(READ ${FROM} icon)
string(REGEX REPLACE "<\\?xml[^>]*\\?>" "" icon "${icon}")
# The icon's rounded square reaches 151.5 of its 256 units from the centre.
set(size 384)
math(EXPR offset "(${size} - 256) / 2")
# Cairo gives the root its size in points; nested, it takes the icon's own units.
string(REGEX REPLACE " width=\"[0-9.]+pt\" height=\"[0-9.]+pt\"" "" icon "${icon}")
string(REGEX REPLACE "<svg " "<svg x=\"${offset}\" y=\"${offset}\" width=\"256\" height=\"256\" " icon "${icon}")
file(WRITE ${OUT} "<?xml version=\"1.0\" encoding=\"UTF-8\"?>
<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"${size}\" height=\"${size}\" viewBox=\"0 0 ${size} ${size}\">
<rect width=\"${size}\" height=\"${size}\" fill=\"#101418\"/>
${icon}</svg>
")
