// Renders a ZPL file with an independent renderer (zpl-renderer-js, from
// npm; scripts/setup.sh installs it), one PNG per label:
//   node scripts/zpl-render.js IN.zpl OUT-PREFIX WIDTH_MM HEIGHT_MM DOTS_PER_MM
// writes OUT-PREFIX-0.png, OUT-PREFIX-1.png, ... and prints their count.
// The renderer is looked for in MARQUETTA_ZPL_RENDERER (its package
// folder), else in the cache folder setup.sh installs it into.
const fs = require("fs");
const path = require("path");
const os = require("os");

const cache = process.env.XDG_CACHE_HOME || path.join(os.homedir(), ".cache");
const renderer = process.env.MARQUETTA_ZPL_RENDERER ||
    path.join(cache, "marquetta", "zpl-renderer", "node_modules", "zpl-renderer-js");
const [input, prefix, widthMm, heightMm, dotsPerMm] = process.argv.slice(2);
if (!dotsPerMm) {
    console.error("usage: zpl-render.js IN.zpl OUT-PREFIX WIDTH_MM HEIGHT_MM DOTS_PER_MM");
    process.exit(2);
}

(async () => {
    const { ready } = require(renderer);
    const { api } = await ready;
    const labels = await api.zplToBase64MultipleAsync(fs.readFileSync(input, "utf8"),
        Number(widthMm), Number(heightMm), Number(dotsPerMm));
    labels.forEach((png, i) => fs.writeFileSync(`${prefix}-${i}.png`, Buffer.from(png, "base64")));
    console.log(labels.length);
    process.exit(0);
})().catch((e) => {
    console.error(String(e));
    process.exit(1);
});
