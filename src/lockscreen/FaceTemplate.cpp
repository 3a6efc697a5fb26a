/*
 * Turns face templates into compact JSON and back, and picks or builds the template that belongs
 * to a camera. Writing goes down from toJson() through templateObject() and sampleObject().
 * Reading goes down from fromJson() through readTemplate(), whose helpers throw ReadError at the
 * first bad field, so a document is read whole or refused. The FaceTemplate methods are const and
 * hand back copies, so a caller has to keep the result of merging() or learning(). Templates of
 * other cameras lie one level deep, a rule that allTemplates(), merging() and the reader all keep.
 */
#include "lockscreen/FaceTemplate.h"

#include "lockscreen/FaceCameraSelection.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace lumrik {

namespace {

// Reference date of the stored form: 2001-01-01 00:00:00 UTC.
const qint64 kReferenceMSecs = QDateTime(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC).toMSecsSinceEpoch();

// Bounds of a stored document: far beyond what enrolment and learning write.
constexpr qsizetype kMaxSamples = 64;
constexpr qsizetype kMaxGeometry = 64;
// Counted after decoding: 65536 bytes are 16384 floats of four bytes each.
constexpr qsizetype kMaxVectorBytes = 64 * 1024;
// The limit also keeps the arithmetic in range: 1e11 seconds are 1e14 milliseconds, which fit a
// qint64 with room to spare.
constexpr double kMaxSeconds = 1e11; // about 3000 years either side of 2001

// A float as the double with the float's shortest decimal form, so 0.3f is written as 0.3.
double shortestDouble(float value)
{
    // Widening alone would carry the float's binary error into the text: 0.22f would be stored as
    // 0.2199999988079071. Printing the float and parsing that text as a double gives 0.22, which
    // readFloat() narrows to 0.22f again.
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, value);
    double result = value;
    std::from_chars(text, written.ptr, result);
    return result;
}

QString vectorText(const std::vector<float>& values)
{
    // The buffer may start uninitialized because the loops below write all four bytes of each
    // float. Shifting the bits puts the lowest byte first whatever the machine's byte order: 1.0f
    // is 0x3f800000, is stored as 00 00 80 3f and becomes "AACAPw==".
    QByteArray bytes(static_cast<qsizetype>(values.size() * 4), Qt::Uninitialized);
    for (size_t i = 0; i < values.size(); ++i) {
        quint32 bits;
        std::memcpy(&bits, &values[i], 4);
        for (int b = 0; b < 4; ++b)
            bytes[static_cast<qsizetype>(i * 4 + b)] = static_cast<char>((bits >> (8 * b)) & 0xff);
    }
    return QString::fromLatin1(bytes.toBase64());
}

QJsonObject sampleObject(const FaceSample& sample)
{
    QJsonObject object;
    object.insert(QStringLiteral("print"), vectorText(sample.print));
    QJsonArray geometry;
    for (float value : sample.geometry)
        geometry.append(shortestDouble(value));
    object.insert(QStringLiteral("geometry"), geometry);
    // An absent print is left out rather than written as null or as an empty string, so it reads
    // back as absent and the sample still compares equal.
    if (sample.faceprint)
        object.insert(QStringLiteral("faceprint"), vectorText(*sample.faceprint));
    return object;
}

// Calls itself for the templates of other cameras. Optional fields that hold nothing get no key,
// while a list that is present but empty is written as an empty array, so the two cases stay
// distinct when read back.
QJsonObject templateObject(const FaceTemplate& face)
{
    QJsonObject object;
    object.insert(QStringLiteral("version"), face.version);
    object.insert(QStringLiteral("printRevision"), face.printRevision);
    if (face.faceprintRevision)
        object.insert(QStringLiteral("faceprintRevision"), *face.faceprintRevision);
    QJsonArray samples;
    for (const FaceSample& sample : face.samples)
        samples.append(sampleObject(sample));
    object.insert(QStringLiteral("samples"), samples);
    object.insert(QStringLiteral("printThreshold"), shortestDouble(face.printThreshold));
    object.insert(QStringLiteral("geometryThreshold"), shortestDouble(face.geometryThreshold));
    // Milliseconds survive as the fraction: a face created 1500 ms after the reference date is
    // stored as 1.5, and one created before that date gets a negative number.
    object.insert(QStringLiteral("createdAt"),
                  static_cast<double>(face.createdAt.toMSecsSinceEpoch() - kReferenceMSecs) / 1000.0);
    if (face.learned) {
        QJsonArray learned;
        for (const FaceSample& sample : *face.learned)
            learned.append(sampleObject(sample));
        object.insert(QStringLiteral("learned"), learned);
    }
    if (face.camera) {
        object.insert(QStringLiteral("camera"),
                      QJsonObject{{QStringLiteral("model"), face.camera->model},
                                  {QStringLiteral("name"), face.camera->name},
                                  {QStringLiteral("kind"), faceCameraKindText(face.camera->kind)}});
    }
    if (face.enrolledPitch)
        object.insert(QStringLiteral("enrolledPitch"), shortestDouble(*face.enrolledPitch));
    if (face.otherCameras) {
        QJsonArray others;
        for (const FaceTemplate& other : *face.otherCameras)
            others.append(templateObject(other));
        object.insert(QStringLiteral("otherCameras"), others);
    }
    return object;
}

// Thrown by the read helpers and caught in fromJson(), which turns the reason into its error
// value. Calling a helper from elsewhere needs the same catch.
struct ReadError {
    QString reason;
};

std::vector<float> readVector(const QJsonValue& value, const QString& key)
{
    if (!value.isString())
        throw ReadError{key + QStringLiteral(" is not a string")};
    const QByteArray text = value.toString().toLatin1();
    // Checked before decoding, so an oversized text costs no second buffer. The 4 leaves room for
    // padding: 65536 bytes encode to 87384 characters and the limit works out at 87385.
    if (text.size() > kMaxVectorBytes * 4 / 3 + 4)
        throw ReadError{key + QStringLiteral(" is too long")};
    // Without the abort option Qt skips characters outside the alphabet, and a damaged text would
    // decode to shifted, wrong floats instead of an error.
    const auto decoded = QByteArray::fromBase64Encoding(text, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        throw ReadError{key + QStringLiteral(" is not Base64")};
    const QByteArray& bytes = decoded.decoded;
    std::vector<float> values(static_cast<size_t>(bytes.size() / 4)); // a partial last element is ignored
    for (size_t i = 0; i < values.size(); ++i) {
        quint32 bits = 0;
        for (int b = 0; b < 4; ++b)
            bits |= static_cast<quint32>(static_cast<unsigned char>(bytes[static_cast<qsizetype>(i * 4 + b)]))
                    << (8 * b);
        std::memcpy(&values[i], &bits, 4);
        // Any bit pattern can arrive here, infinities and NaN included. A NaN would spoil distance
        // calculations and make a template unequal to itself.
        if (!std::isfinite(values[i]))
            throw ReadError{key + QStringLiteral(" holds a value that is not a number")};
    }
    return values;
}

// Returns a reference to the caller's holder, so the result lasts until the next call with the
// same holder. A key holding null passes this test and is then refused by the type check of the
// reader it is handed to, whereas the optional fields take null as absent.
const QJsonValue& required(const QJsonObject& object, const QString& key, QJsonValue& holder)
{
    holder = object.value(key);
    if (holder.isUndefined())
        throw ReadError{QStringLiteral("missing ") + key};
    return holder;
}

// JSON has a single number type, so whole numbers arrive as doubles: 3.0 is accepted, 3.5 is
// refused. The range test has to come before the cast, because converting an out-of-range double
// to int is undefined.
int readInteger(const QJsonValue& value, const QString& key)
{
    const double number = value.toDouble(std::numeric_limits<double>::quiet_NaN());
    if (!value.isDouble() || !std::isfinite(number) || number != std::floor(number) ||
        std::fabs(number) > std::numeric_limits<int>::max())
        throw ReadError{key + QStringLiteral(" is not an integer")};
    return static_cast<int>(number);
}

float readFloat(const QJsonValue& value, const QString& key)
{
    const double number = value.toDouble(std::numeric_limits<double>::quiet_NaN());
    // The range is tested while the number is still a double, since narrowing a larger one to
    // float would be undefined or give infinity.
    if (!value.isDouble() || !std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max())
        throw ReadError{key + QStringLiteral(" is not a number")};
    return static_cast<float>(number);
}

// The limit is tested before any element is converted, so a huge array is refused without building
// samples or templates from it.
QJsonArray readArray(const QJsonValue& value, const QString& key, qsizetype limit)
{
    if (!value.isArray())
        throw ReadError{key + QStringLiteral(" is not an array")};
    QJsonArray array = value.toArray();
    if (array.size() > limit)
        throw ReadError{key + QStringLiteral(" is too long")};
    return array;
}

FaceSample readSample(const QJsonValue& value)
{
    if (!value.isObject())
        throw ReadError{QStringLiteral("a sample is not an object")};
    const QJsonObject object = value.toObject();
    QJsonValue holder;
    FaceSample sample;
    // A single holder serves both required fields, because each value is fully read before the
    // next call of required() overwrites it.
    sample.print = readVector(required(object, QStringLiteral("print"), holder), QStringLiteral("print"));
    for (const QJsonValue& number : readArray(required(object, QStringLiteral("geometry"), holder),
                                              QStringLiteral("geometry"), kMaxGeometry))
        sample.geometry.push_back(readFloat(number, QStringLiteral("geometry")));
    const QJsonValue faceprint = object.value(QStringLiteral("faceprint"));
    if (!faceprint.isUndefined() && !faceprint.isNull())
        sample.faceprint = readVector(faceprint, QStringLiteral("faceprint"));
    return sample;
}

// Reads both the enrolled and the learnt samples under the same cap of 64. A learnt list longer
// than kMaxLearned is therefore accepted as it stands and is shortened when learning() next adds
// to it.
std::vector<FaceSample> readSamples(const QJsonValue& value, const QString& key)
{
    std::vector<FaceSample> samples;
    for (const QJsonValue& sample : readArray(value, key, kMaxSamples))
        samples.push_back(readSample(sample));
    return samples;
}

QString readString(const QJsonValue& value, const QString& key)
{
    if (!value.isString())
        throw ReadError{key + QStringLiteral(" is not a string")};
    return value.toString();
}

// withOthers is true for the outer template and false for those in its otherCameras, which limits
// the recursion to two levels whatever the document holds. The version and the print revision are
// read but not judged here; isUsable() compares them with what is running.
FaceTemplate readTemplate(const QJsonValue& value, bool withOthers)
{
    if (!value.isObject())
        throw ReadError{QStringLiteral("a template is not an object")};
    const QJsonObject object = value.toObject();
    QJsonValue holder;
    FaceTemplate face;
    face.version =
        readInteger(required(object, QStringLiteral("version"), holder), QStringLiteral("version"));
    face.printRevision = readInteger(required(object, QStringLiteral("printRevision"), holder),
                                     QStringLiteral("printRevision"));
    const QJsonValue faceprintRevision = object.value(QStringLiteral("faceprintRevision"));
    if (!faceprintRevision.isUndefined() && !faceprintRevision.isNull())
        face.faceprintRevision = readInteger(faceprintRevision, QStringLiteral("faceprintRevision"));
    face.samples =
        readSamples(required(object, QStringLiteral("samples"), holder), QStringLiteral("samples"));
    face.printThreshold = readFloat(required(object, QStringLiteral("printThreshold"), holder),
                                    QStringLiteral("printThreshold"));
    face.geometryThreshold = readFloat(required(object, QStringLiteral("geometryThreshold"), holder),
                                       QStringLiteral("geometryThreshold"));
    // This refers to holder, so the date must be checked and converted before required() is called
    // again for the camera fields.
    const QJsonValue& created = required(object, QStringLiteral("createdAt"), holder);
    const double seconds = created.toDouble(std::numeric_limits<double>::quiet_NaN());
    if (!created.isDouble() || !std::isfinite(seconds) || std::fabs(seconds) > kMaxSeconds)
        throw ReadError{QStringLiteral("createdAt is not a date")};
    // Rounding matters because most decimal fractions are inexact as doubles: a product just below
    // a whole millisecond would lose that millisecond if it were cut off.
    face.createdAt =
        QDateTime::fromMSecsSinceEpoch(kReferenceMSecs + std::llround(seconds * 1000.0), Qt::UTC);
    const QJsonValue learned = object.value(QStringLiteral("learned"));
    if (!learned.isUndefined() && !learned.isNull())
        face.learned = readSamples(learned, QStringLiteral("learned"));
    const QJsonValue camera = object.value(QStringLiteral("camera"));
    if (!camera.isUndefined() && !camera.isNull()) {
        if (!camera.isObject())
            throw ReadError{QStringLiteral("camera is not an object")};
        const QJsonObject fields = camera.toObject();
        // Filled completely before it is assigned, so face.camera is either absent or has model,
        // name and kind.
        FaceTemplate::EnrolledCamera enrolled;
        enrolled.model =
            readString(required(fields, QStringLiteral("model"), holder), QStringLiteral("model"));
        enrolled.name = readString(required(fields, QStringLiteral("name"), holder), QStringLiteral("name"));
        const auto kind = faceCameraKindFromText(
            readString(required(fields, QStringLiteral("kind"), holder), QStringLiteral("kind")));
        if (!kind)
            throw ReadError{QStringLiteral("kind is not a camera kind")};
        enrolled.kind = *kind;
        face.camera = enrolled;
    }
    const QJsonValue enrolledPitch = object.value(QStringLiteral("enrolledPitch"));
    if (!enrolledPitch.isUndefined() && !enrolledPitch.isNull())
        face.enrolledPitch = readFloat(enrolledPitch, QStringLiteral("enrolledPitch"));
    const QJsonValue others = object.value(QStringLiteral("otherCameras"));
    if (!others.isUndefined() && !others.isNull()) {
        // The templates of other cameras carry no others of their own.
        if (!withOthers)
            throw ReadError{QStringLiteral("otherCameras nested")};
        std::vector<FaceTemplate> list;
        // The reader takes up to 8 entries, more than kMaxOtherCameras; merging() applies the
        // lower limit when it builds a new list.
        for (const QJsonValue& other : readArray(others, QStringLiteral("otherCameras"), 8))
            list.push_back(readTemplate(other, false));
        face.otherCameras = std::move(list);
    }
    return face;
}

} // namespace

// These words are part of the stored form, so changing one would make templates saved with it
// unreadable. A value outside the enum gives a null string.
QString faceCameraKindText(FaceCameraKind kind)
{
    switch (kind) {
    case FaceCameraKind::builtIn:
        return QStringLiteral("builtIn");
    case FaceCameraKind::external:
        return QStringLiteral("external");
    case FaceCameraKind::continuity:
        return QStringLiteral("continuity");
    }
    return {};
}

// Compares with the texts of faceCameraKindText(), so each spelling stands in one place and case
// matters. A new kind has to be added to this list too, or it could be written but not read.
std::optional<FaceCameraKind> faceCameraKindFromText(const QString& text)
{
    for (FaceCameraKind kind :
         {FaceCameraKind::builtIn, FaceCameraKind::external, FaceCameraKind::continuity}) {
        if (text == faceCameraKindText(kind))
            return kind;
    }
    return std::nullopt;
}

std::vector<FaceTemplate> FaceTemplate::allTemplates() const
{
    // The main template drops its others in the copy, otherwise each of them would be in the
    // result twice, nested and as an entry of its own. The entries are copies, so changing them
    // leaves this template as it was.
    FaceTemplate main = *this;
    main.otherCameras.reset();
    std::vector<FaceTemplate> all{std::move(main)};
    if (otherCameras)
        all.insert(all.end(), otherCameras->begin(), otherCameras->end());
    return all;
}

std::vector<FaceSample> FaceTemplate::matchingSamples(bool useFaceprint) const
{
    std::vector<FaceSample> result = samples;
    // Learnt samples count for the face print alone. A feature-print scan compares with the
    // enrolled samples and is untouched by learning.
    if (useFaceprint && learned)
        result.insert(result.end(), learned->begin(), learned->end());
    return result;
}

std::optional<FaceTemplate> FaceTemplate::templateForCamera(const FaceCameraDevice& device,
                                                            bool hasBuiltInCamera) const
{
    // The same key that EnrolledCamera::model holds: the model, or the name for a camera that
    // reports none.
    const QString key = device.model.isEmpty() ? device.name : device.model;
    const std::vector<FaceTemplate> all = allTemplates();
    for (const FaceTemplate& face : all) {
        if (face.camera && face.camera->model == key)
            return face;
    }
    // A template without a camera is taken to belong to the built-in one. With a built-in camera
    // present, an external camera needs a template of its own; on a computer without one, the
    // external camera may use the legacy template through the loop below.
    if (hasBuiltInCamera && device.kind != FaceCameraKind::builtIn)
        return std::nullopt;
    for (const FaceTemplate& face : all) {
        if (!face.camera)
            return face;
    }
    return std::nullopt;
}

bool FaceTemplate::canUseFaceprint(std::optional<int> running) const
{
    if (!running || !faceprintRevision || *faceprintRevision != *running)
        return false;
    // At least four enrolled samples must carry a face print: five samples with three face prints
    // give false. Learnt samples are not counted.
    return std::count_if(samples.begin(), samples.end(),
                         [](const FaceSample& s) { return s.faceprint.has_value(); }) > 3;
}

QStringList FaceTemplate::enrolledCameras() const
{
    QStringList names;
    for (const FaceTemplate& face : allTemplates()) {
        if (face.camera)
            names.append(face.camera->name);
    }
    return names;
}

// Called on the saved template with the new enrolment as argument. If A is saved with others B and
// C and B is enrolled again, the result is the new B with A and C as its others.
FaceTemplate FaceTemplate::merging(const FaceTemplate& enrolled, bool hasBuiltInCamera) const
{
    FaceTemplate result = enrolled;
    result.otherCameras.reset();
    std::vector<FaceTemplate> kept;
    for (const FaceTemplate& old : allTemplates()) {
        // Templates of a different version or print revision than the new enrolment are dropped,
        // as one running print revision could not match both.
        if (old.version != enrolled.version || old.printRevision != enrolled.printRevision)
            continue;
        const bool otherCamera =
            old.camera && (!enrolled.camera || old.camera->model != enrolled.camera->model);
        // A legacy template stays valid for the built-in camera when an external one is enrolled.
        // Without a built-in camera the new enrolment takes its place.
        const bool legacyForBuiltIn = !old.camera && enrolled.camera &&
                                      enrolled.camera->kind != FaceCameraKind::builtIn && hasBuiltInCamera;
        // The order of allTemplates() decides who stays when there are too many: with A saved
        // beside B, C and D, enrolling E keeps A, B and C and drops D.
        if ((otherCamera || legacyForBuiltIn) && kept.size() < static_cast<size_t>(kMaxOtherCameras))
            kept.push_back(old);
    }
    if (!kept.empty())
        result.otherCameras = std::move(kept);
    return result;
}

// A key selects the template with that camera model, and no key selects the one without a camera.
// The main template is tried first, then the others, and the first fit learns. The result is the
// whole template with its others, ready to replace the saved one.
std::optional<FaceTemplate> FaceTemplate::learning(const FaceSample& sample,
                                                   const std::optional<QString>& key) const
{
    auto learn = [&](FaceTemplate& target) {
        std::vector<FaceSample> list = target.learned.value_or(std::vector<FaceSample>{});
        list.push_back(sample);
        // Trims from the front, where the oldest samples are: a seventh sample pushes out the
        // first, and a stored list of ten shrinks to its newest six.
        if (list.size() > static_cast<size_t>(kMaxLearned))
            list.erase(list.begin(), list.end() - kMaxLearned);
        target.learned = std::move(list);
    };
    FaceTemplate result = *this;
    if ((camera && key && *key == camera->model) || (!camera && !key)) {
        learn(result);
        return result;
    }
    if (!result.otherCameras)
        return std::nullopt;
    for (FaceTemplate& other : *result.otherCameras) {
        if (key ? (other.camera && other.camera->model == *key) : !other.camera) {
            learn(other);
            return result;
        }
    }
    return std::nullopt;
}

QByteArray FaceTemplate::toJson() const
{
    return QJsonDocument(templateObject(*this)).toJson(QJsonDocument::Compact);
}

Expected<FaceTemplate, QString> FaceTemplate::fromJson(const QByteArray& json)
{
    // The size is tested before parsing, so the parser's work and memory stay bounded by
    // kMaxDocumentBytes.
    if (json.size() > kMaxDocumentBytes)
        return unexpected(QStringLiteral("the document is too large"));
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return unexpected(QStringLiteral("not a JSON object"));
    // The exceptions of the read helpers end here, and callers see an error value instead. The
    // outer template is the one allowed to have others.
    try {
        return readTemplate(document.object(), true);
    } catch (const ReadError& failure) {
        return unexpected(failure.reason);
    }
}

} // namespace lumrik
