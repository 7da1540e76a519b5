#!/usr/bin/env python3
"""Writes the web page's site from its sources and the two builds of the
WebAssembly module (the script with the .wasm beside it, and the script with
the wasm inlined):

    OUTPUT/index.html             the page, its files beside it
    OUTPUT/manifest.webmanifest   the web app manifest
    OUTPUT/service-worker.js      caches every file of the site on the first visit
    OUTPUT/zelk-standalone.html   one file with everything inlined, for file://

Every file carries the same strict Content-Security-Policy (web/serve.py sends
it as a header too): nothing from any other host, no eval, WebAssembly
compiled; the self-contained file allows its inline script and style by
their hashes.

    build_page.py --sources web/ --assets ui/assets/ --script zelk_web.js
                  --single zelk_web_single.js --version 0.1.0 --output DIR"""

import argparse
import base64
import hashlib
import json
import os
import shutil
import subprocess
import sys

# What the served page may do: its own files, WebAssembly, the manifest and
# the service worker; pictures of its own and drawn ones (data:).
SERVED_POLICY = "; ".join([
    "default-src 'none'",
    "script-src 'self' 'wasm-unsafe-eval'",
    "style-src 'self'",
    "img-src 'self' data:",
    "connect-src 'self'",
    "manifest-src 'self'",
    "worker-src 'self'",
    "base-uri 'none'",
    "form-action 'none'",
])
# Sent only as a header: a <meta> policy cannot say it.
HEADER_ONLY_POLICY = "frame-ancestors 'none'"

ICON_SIZES = (192, 512)


def sha256_source(text):
    digest = hashlib.sha256(text.encode("utf-8")).digest()
    return "'sha256-" + base64.b64encode(digest).decode("ascii") + "'"


def standalone_policy(scripts, style):
    return "; ".join([
        "default-src 'none'",
        "script-src " + " ".join(sha256_source(script) for script in scripts) + " 'wasm-unsafe-eval'",
        "style-src " + sha256_source(style),
        "img-src data:",
        # The module's loader fetches its inlined wasm (a data: URL) first.
        "connect-src data:",
        "base-uri 'none'",
        "form-action 'none'",
    ])


def read(path):
    with open(path, encoding="utf-8") as file:
        return file.read()


def write(path, text):
    with open(path, "w", encoding="utf-8", newline="\n") as file:
        file.write(text)


def fill(template, values):
    for key, value in values.items():
        marker = "@" + key + "@"
        if marker not in template:
            raise SystemExit(f"build_page: the page's template has no {marker}")
        template = template.replace(marker, value)
    return template


def inline_script(text):
    # An inline script ends at the first "</script": none may occur inside.
    if "</script" in text.lower():
        raise SystemExit("build_page: a script to inline holds </script")
    return text


def render_icons(svg, output):
    names = []
    for size in ICON_SIZES:
        name = f"icon-{size}.png"
        subprocess.run(["rsvg-convert", "-w", str(size), "-h", str(size), "-o", os.path.join(output, name), svg],
                       check=True)
        names.append((name, size))
    return names


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--sources", required=True)
    parser.add_argument("--assets", required=True)
    parser.add_argument("--script", required=True, help="the module's script, its .wasm beside it")
    parser.add_argument("--single", required=True, help="the module's script with the wasm inlined")
    parser.add_argument("--version", required=True)
    parser.add_argument("--output", required=True)
    arguments = parser.parse_args()

    output = arguments.output
    os.makedirs(output, exist_ok=True)
    template = read(os.path.join(arguments.sources, "index.html"))
    style = read(os.path.join(arguments.sources, "page.css"))
    page_script = read(os.path.join(arguments.sources, "page.js"))
    module_script = os.path.basename(arguments.script)
    module_wasm = os.path.splitext(module_script)[0] + ".wasm"

    # The served page and its files.
    shutil.copyfile(arguments.script, os.path.join(output, module_script))
    shutil.copyfile(os.path.join(os.path.dirname(arguments.script), module_wasm), os.path.join(output, module_wasm))
    for name in ("page.js", "page.css"):
        shutil.copyfile(os.path.join(arguments.sources, name), os.path.join(output, name))
    for name in ("flags.png", "icon.svg"):
        shutil.copyfile(os.path.join(arguments.assets, name), os.path.join(output, name))
    icons = render_icons(os.path.join(arguments.assets, "icon.svg"), output)

    index = fill(template, {
        "CSP": SERVED_POLICY,
        "HEAD": "\n".join([
            '<link rel="stylesheet" href="page.css">',
            # The module's fetch starts with the page's, not after the
            # scripts that ask for it have run.
            f'<link rel="preload" href="{module_wasm}" as="fetch" type="application/wasm" crossorigin>',
            '<link rel="manifest" href="manifest.webmanifest">',
            '<link rel="icon" href="icon.svg" type="image/svg+xml">',
            f'<link rel="apple-touch-icon" href="{icons[0][0]}">',
            # Fetched with the page, run in order once it is parsed.
            f'<script defer src="{module_script}"></script>',
            '<script defer src="page.js"></script>',
        ]),
        "FLAGS": "flags.png",
        "SCRIPTS": "",
    })
    write(os.path.join(output, "index.html"), index)

    manifest = json.loads(read(os.path.join(arguments.sources, "manifest.webmanifest")))
    manifest["icons"] = [{"src": "icon.svg", "sizes": "any", "type": "image/svg+xml"}] + [
        {"src": name, "sizes": f"{size}x{size}", "type": "image/png", "purpose": "any"} for name, size in icons]
    write(os.path.join(output, "manifest.webmanifest"), json.dumps(manifest, indent=2, ensure_ascii=False) + "\n")

    # Everything the page needs, cached by the service worker on the first
    # visit; the cache's name changes with any file, so an update replaces it.
    site = ["./", "index.html", module_script, module_wasm, "page.js", "page.css", "flags.png", "icon.svg",
            "manifest.webmanifest"] + [name for name, _ in icons]
    digest = hashlib.sha256(arguments.version.encode("utf-8"))
    for name in site[1:]:
        with open(os.path.join(output, name), "rb") as file:
            digest.update(name.encode("utf-8") + b"\0" + file.read())
    worker = fill(read(os.path.join(arguments.sources, "service-worker.js")), {
        "CACHE": json.dumps("zelk-" + digest.hexdigest()[:16]),
        "FILES": json.dumps(site),
    })
    write(os.path.join(output, "service-worker.js"), worker)

    # The self-contained file.
    with open(os.path.join(arguments.assets, "flags.png"), "rb") as file:
        flags = "data:image/png;base64," + base64.b64encode(file.read()).decode("ascii")
    scripts = [inline_script(read(arguments.single)), inline_script(page_script)]
    if "</style" in style.lower():
        raise SystemExit("build_page: the style sheet holds </style")
    standalone = fill(template, {
        "CSP": standalone_policy(scripts, style),
        "HEAD": f"<style>{style}</style>",
        "FLAGS": flags,
        "SCRIPTS": "\n".join(f"<script>{script}</script>" for script in scripts),
    })
    write(os.path.join(output, "zelk-standalone.html"), standalone)
    return 0


if __name__ == "__main__":
    sys.exit(main())
