#!/usr/bin/env bash
# Face unlock from the Debian package: the face print network the package ships (/usr/share/lumrik/face,
# unpacked with dpkg -x) enrols a face in the face-enrolment journey of the test build, which alone can
# play a test camera. The package is $LUMRIK_PACKAGE, else the newest build/package/lumrik_*.deb; without one
# the journey is skipped.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
package=${LUMRIK_PACKAGE:-}
if [ -z "$package" ]; then
    package=$(ls -t "$here"/../../build/package/lumrik_*.deb 2>/dev/null | head -1 || true)
fi
if [ -z "$package" ] || [ ! -f "$package" ]; then
    echo "SKIP: no package built (scripts/package.sh makes build/package/lumrik_*.deb)"
    exit 77
fi
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg -x "$package" "$root" || { echo "FAIL: dpkg -x could not unpack $package"; exit 1; }
model=$root/usr/share/lumrik/face
for file in face_recognition_model.bin face_recognition_model-weights_manifest.json; do
    [ -s "$model/$file" ] || { echo "FAIL: the package ships no $file in /usr/share/lumrik/face"; exit 1; }
done
# Its screenshots go to installed_package_face/ rather than beside the face-enrolment journey's own.
mkdir -p installed_package_face
LUMRIK_E2E_OUTPUT=$PWD/installed_package_face LUMRIK_E2E_FACE_MODEL_DIR=$model "$here/face_enrolment.sh" "$@"
