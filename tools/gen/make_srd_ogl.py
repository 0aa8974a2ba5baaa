#!/usr/bin/env python3
"""Builds data/srd/ogl.html, the Open Game License page of the rules viewer.

    tools/gen/make_srd_ogl.py [--srd DIR] [--out FILE]

Reads <DIR>/andargor-srd35-db/OGL.txt (DIR defaults to /work/shared/srd-data)
and writes one HTML page: VORN's notice of which of its parts are Open Game
Content and where that content comes from, then the licence text exactly as
OGL.txt gives it, its Section 15 notice extended with the lines of the
content VORN uses and of VORN itself. Only plain HTML the viewer reads, and
relative links.
"""
import argparse
import html
import os
import sys

SRD_DIR = '/work/shared/srd-data'
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'data', 'srd', 'ogl.html')

# Section 15 lines added to those of OGL.txt (kept as they are).
EXTRA_NOTICE = [
    'Open Game License v 1.0a Copyright 2000, Wizards of the Coast, Inc.',
    'System Reference Document Copyright 2000-2003, Wizards of the Coast, Inc.; Authors Jonathan Tweet, '
    'Monte Cook, Skip Williams, Rich Baker, Andy Collins, David Noonan, Rich Redman, Bruce R. Cordell, '
    'John D. Rateliff, Thomas Reid, James Wyatt, based on original material by E. Gary Gygax and Dave Arneson.',
    'VORN rules pages and data files Copyright 2026, the VORN project.',
]

HEAD = """<html>
<head><title>Open Game License</title></head>
<body>
<p><a href="index.html">Back to the index</a></p>
<h1>Open Game License</h1>

<h2><a name="content">Open Game Content in VORN</a></h2>
<p>VORN uses game rules, statistics and tables of the System Reference Document (SRD) of the
revised 3.5 edition of the d20 System, which Wizards of the Coast publishes as Open Game Content
under the Open Game License version 1.0a printed below.</p>
<p>The following parts of VORN are Open Game Content under that licence:</p>
<ul>
<li>the rules pages of this folder (the combat quick reference and the pages made from
VORN's data), apart from their links and layout;</li>
<li>the game figures of VORN's data files: the quick-monster library (qkmonst.dat), the standard
weapons (weapon.dat), the treasure tables, the experience table and the class, race and spell
tables of the NPC generator.</li>
</ul>
<p>Not Open Game Content: the name VORN, the program itself (its source code, the texts of its
windows and its help text) and the layout of these pages.</p>

<h2><a name="sources">Where the content comes from</a></h2>
<ul>
<li>System Reference Document 3.5, Wizards of the Coast, Inc.</li>
<li>SRD 3.5 XML and MySQL database by Andargor, in its SQLite conversion by highmage (monsters,
weapons, classes, spells).</li>
<li>The SRD 3.5 as HTML pages, converted from the original files without additions (the treasure
and magic item tables).</li>
</ul>
<p>Every figure was taken from these sources by VORN's own conversion programs; the pages written
for VORN put the rules in words of their own.</p>

<h2><a name="license">The license</a></h2>
"""

TAIL = """<p><a href="index.html">Back to the index</a></p>
</body>
</html>
"""


def page(ogl_lines):
    out = [HEAD]
    notice = False
    for line in ogl_lines:
        line = line.rstrip('\r\n')
        if not line.strip():
            continue
        if line.startswith('15 COPYRIGHT NOTICE'):
            notice = True
            out.append('<p><b>%s</b><br>\n' % html.escape(line, quote=False))
            continue
        if notice:
            out.append('%s<br>\n' % html.escape(line, quote=False))
        elif line.startswith('OPEN GAME LICENSE'):
            out.append('<h3>%s</h3>\n' % html.escape(line, quote=False))
        else:
            out.append('<p>%s</p>\n' % html.escape(line, quote=False))
    if not notice:
        sys.exit('OGL.txt has no Section 15')
    for line in EXTRA_NOTICE:
        out.append('%s<br>\n' % html.escape(line, quote=False))
    out.append('</p>\n')
    out.append(TAIL)
    return ''.join(out)


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument('--srd', default=SRD_DIR, help='the srd-data folder')
    ap.add_argument('--out', default=OUT, help='the page to write')
    args = ap.parse_args(argv)
    with open(os.path.join(args.srd, 'andargor-srd35-db', 'OGL.txt'), encoding='ascii') as f:
        text = page(f.readlines())
    with open(args.out, 'w', encoding='ascii', newline='\n') as f:
        f.write(text)


if __name__ == '__main__':
    main()
