#!/usr/bin/env bash
# Builds the Debian package from the checkout (debian/, with dpkg-buildpackage: GCC, the distribution's
# hardening flags, no tests and so no test hooks) into build/package/, then checks it: lintian, the
# installed desktop entry (desktop-file-validate) and AppStream file (appstreamcli validate --no-net), and
# that the program carries no test hook. The tree is configured afresh each time (build/deb).
#   scripts/package.sh          build and check
#   scripts/package.sh --check  check the package built before
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh package
out=build/package
if [ "${1:-}" != --check ]; then
    rm -rf "$out" && mkdir -p "$out"
    # The package ships the face print network's weights (debian/rules installs them from here); without them
    # face unlock would be offered and not work, so a build that cannot fetch them stops here.
    scripts/face_model.sh build/face-model || { echo "the package needs the face recognition model" >&2; exit 1; }
    command -v ccache >/dev/null && export CMAKE_CXX_COMPILER_LAUNCHER=ccache
    DEB_BUILD_OPTIONS="parallel=${LUMRIK_JOBS:-$(nproc)} nocheck ${DEB_BUILD_OPTIONS:-}" \
        dpkg-buildpackage -b -uc -us --buildinfo-option=-u"$out" --changes-option=-u"$out" \
        --buildinfo-file="$out/lumrik.buildinfo" --changes-file="$out/lumrik.changes"
fi
deb=$(ls -t "$out"/lumrik_*.deb | head -1)
echo "== $deb ($(du -k "$deb" | cut -f1) KiB)"
dpkg-deb --field "$deb" Depends Recommends Suggests

echo "== lintian"
# Errors fail; the warnings that remain are named in the README with their reasons.
lintian --fail-on error --display-info "$deb" "$out/lumrik.changes"

echo "== installed files"
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg -x "$deb" "$root"
desktop-file-validate "$root/usr/share/applications/com.quorvanta.app.desktop"
appstreamcli validate --no-net "$root/usr/share/metainfo/com.quorvanta.app.metainfo.xml"
# The test hooks exist only in builds with the tests or the benchmarks.
if grep -q LUMRIK_TEST_ "$root/usr/bin/lumrik"; then
    echo "the packaged program carries test hooks" >&2
    exit 1
fi
# The installed program reads its resources from itself and its prefix, never from this checkout.
if grep -q "$PWD/" "$root/usr/bin/lumrik"; then
    echo "the packaged program names the checkout it was built from ($PWD)" >&2
    exit 1
fi
# Face reading is a module of its own, opened with the first look: the program names none of its libraries,
# and the package ships the module in the program's library folder.
if readelf -d "$root/usr/bin/lumrik" | grep -E 'NEEDED.*(dlib|opencv|blas|lapack|tbb|gfortran)'; then
    echo "the packaged program links the face libraries itself" >&2
    exit 1
fi
compgen -G "$root/usr/lib/*/lumrik/liblumrik-face.so" >/dev/null || { echo "no face analysis module" >&2; exit 1; }
# Video stills likewise: libav only in the video still module.
if readelf -d "$root/usr/bin/lumrik" | grep -E 'NEEDED.*(libav|libswscale)'; then
    echo "the packaged program links libav itself" >&2
    exit 1
fi
compgen -G "$root/usr/lib/*/lumrik/liblumrik-video.so" >/dev/null || { echo "no video still module" >&2; exit 1; }
for file in face_recognition_model.bin face_recognition_model-weights_manifest.json; do
    [ -s "$root/usr/share/lumrik/face/$file" ] || { echo "the package ships no face model file $file" >&2; exit 1; }
done
# Nothing needs an RPATH: the program's libraries are the system's.
if readelf -d "$root/usr/bin/lumrik" | grep -qE 'RPATH|RUNPATH'; then
    echo "the packaged program carries an RPATH: $(readelf -d "$root/usr/bin/lumrik" | grep -E 'RPATH|RUNPATH')" >&2
    exit 1
fi
# On x86-64 also its build for AVX2 processors, which the program prefers where the processor has it.
if [ "$(uname -m)" = x86_64 ]; then
    compgen -G "$root/usr/lib/*/lumrik/x86-64-v3/liblumrik-face.so" >/dev/null ||
        { echo "no face analysis module for AVX2 processors" >&2; exit 1; }
fi
# The release flags: stack protector, fortified calls, full RELRO with immediate binding, PIE.
dynamic=$(readelf -d "$root/usr/bin/lumrik")
segments=$(readelf -lh "$root/usr/bin/lumrik")
symbols=$(nm -D "$root/usr/bin/lumrik")
grep -q 'FLAGS.*BIND_NOW' <<<"$dynamic" || { echo "not linked with -z now" >&2; exit 1; }
grep -q GNU_RELRO <<<"$segments" || { echo "not linked with -z relro" >&2; exit 1; }
grep -q 'DYN (Position-Independent' <<<"$segments" || { echo "not a PIE" >&2; exit 1; }
grep -q '__stack_chk_fail' <<<"$symbols" || { echo "no stack protector" >&2; exit 1; }
grep -q '__[a-z0-9_]*_chk@' <<<"$symbols" || { echo "no fortified calls" >&2; exit 1; }
echo "package checked: $deb"
