#!/usr/bin/env python3
"""Writes the web page's site from its sources and the two builds of the
WebAssembly module (the script with the .wasm beside it, and the script with
the wasm inlined):

    OUTPUT/index.html             the page, its scripts and style sheet inlined,
                                  the wasm and the pictures beside it
    OUTPUT/manifest.webmanifest   the web app manifest
    OUTPUT/service-worker.js      caches every file of the site on the first visit
    OUTPUT/zelk-standalone.html   one file with everything inlined, for file://

Both pages carry a strict Content-Security-Policy (web/serve.py sends the
page's own as a header too): their inline scripts and style allowed by their
hashes, nothing from any other host, no eval, WebAssembly compiled. Files of
earlier builds that this one does not write are removed from OUTPUT.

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

# Sent only as a header (web/serve.py): a <meta> policy cannot say it.
HEADER_ONLY_POLICY = "frame-ancestors 'none'"

ICON_SIZES = (192, 512)


def sha256_source(text):
    digest = hashlib.sha256(text.encode("utf-8")).digest()
    return "'sha256-" + base64.b64encode(digest).decode("ascii") + "'"


def page_policy(scripts, style, served):
    """The page's scripts and style sheet, allowed by their hashes, and
    WebAssembly compiled. The served page also fetches its own files (the
    module, the manifest, the service worker's); the self-contained file
    fetches only its inlined wasm, a data: URL."""
    sources = ["'self'"] if served else []
    return "; ".join([
        "default-src 'none'",
        "script-src " + " ".join(sha256_source(script) for script in scripts) + " 'wasm-unsafe-eval'",
        "style-src " + sha256_source(style),
        "img-src " + " ".join(sources + ["data:"]),
        "connect-src " + " ".join(sources or ["data:"]),
        *(["manifest-src 'self'", "worker-src 'self'"] if served else []),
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


def page(template, module_script, page_script, style, flags, head, served):
    """The page with its module's script, its own script and its style sheet
    inlined, under a policy that allows exactly those."""
    scripts = [inline_script(module_script), inline_script(page_script)]
    if "</style" in style.lower():
        raise SystemExit("build_page: the style sheet holds </style")
    return fill(template, {
        "CSP": page_policy(scripts, style, served),
        "HEAD": "\n".join(filter(None, [f"<style>{style}</style>", head])),
        "FLAGS": flags,
        "SCRIPTS": "\n".join(f"<script>{script}</script>" for script in scripts),
    })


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
    module_wasm = os.path.splitext(os.path.basename(arguments.script))[0] + ".wasm"

    # The served page: its scripts and style sheet inlined, so that they run
    # as soon as the page is parsed, with no request of their own; the
    # module's wasm and the pictures beside it.
    shutil.copyfile(os.path.join(os.path.dirname(arguments.script), module_wasm), os.path.join(output, module_wasm))
    for name in ("flags.png", "icon.svg"):
        shutil.copyfile(os.path.join(arguments.assets, name), os.path.join(output, name))
    icons = render_icons(os.path.join(arguments.assets, "icon.svg"), output)
    head = "\n".join([
        # The module's fetch starts with the page's, not when the script
        # that asks for it runs.
        f'<link rel="preload" href="{module_wasm}" as="fetch" type="application/wasm" crossorigin>',
        '<link rel="manifest" href="manifest.webmanifest">',
        '<link rel="icon" href="icon.svg" type="image/svg+xml">',
        f'<link rel="apple-touch-icon" href="{icons[0][0]}">',
    ])
    write(os.path.join(output, "index.html"),
          page(template, read(arguments.script), page_script, style, "flags.png", head, served=True))

    manifest = json.loads(read(os.path.join(arguments.sources, "manifest.webmanifest")))
    manifest["icons"] = [{"src": "icon.svg", "sizes": "any", "type": "image/svg+xml"}] + [
        {"src": name, "sizes": f"{size}x{size}", "type": "image/png", "purpose": "any"} for name, size in icons]
    write(os.path.join(output, "manifest.webmanifest"), json.dumps(manifest, indent=2, ensure_ascii=False) + "\n")

    # Everything the page needs, cached by the service worker on the first
    # visit; the cache's name changes with any file, so an update replaces it.
    site = ["./", "index.html", module_wasm, "flags.png", "icon.svg", "manifest.webmanifest"] + [
        name for name, _ in icons]
    digest = hashlib.sha256(arguments.version.encode("utf-8"))
    for name in site[1:]:
        with open(os.path.join(output, name), "rb") as file:
            digest.update(name.encode("utf-8") + b"\0" + file.read())
    worker = fill(read(os.path.join(arguments.sources, "service-worker.js")), {
        "CACHE": json.dumps("zelk-" + digest.hexdigest()[:16]),
        "FILES": json.dumps(site),
    })
    write(os.path.join(output, "service-worker.js"), worker)

    # The self-contained file: the wasm inlined too.
    with open(os.path.join(arguments.assets, "flags.png"), "rb") as file:
        flags = "data:image/png;base64," + base64.b64encode(file.read()).decode("ascii")
    write(os.path.join(output, "zelk-standalone.html"),
          page(template, read(arguments.single), page_script, style, flags, "", served=False))

    for name in set(os.listdir(output)) - set(site) - {"service-worker.js", "zelk-standalone.html"}:
        os.remove(os.path.join(output, name))
    return 0


if __name__ == "__main__":
    sys.exit(main())
