#pragma once

#include "platform/Expected.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

namespace lumrik {

struct FaceCameraDevice;

// One enrolled look at the face.
struct FaceSample {
    std::vector<float> print;
    std::vector<float> geometry;
    std::optional<std::vector<float>> faceprint;
    bool operator==(const FaceSample&) const = default;
};

// Which identity vector a scan compares.
enum class FaceIdentity { featurePrint, faceprint };

// A matched frame worth learning: its sample and its print score relative to the face-print limit.
struct FaceLesson {
    FaceSample sample;
    float distance = 0;
    bool operator==(const FaceLesson&) const = default;
};

// continuity is a phone's camera lent to the computer. Linux lists every camera as built in or external,
// so none is ever of that kind; the value stays because a stored face template may name it.
enum class FaceCameraKind { builtIn, external, continuity };
QString faceCameraKindText(FaceCameraKind kind);
std::optional<FaceCameraKind> faceCameraKindFromText(const QString& text);

// The enrolled description of the owner's face, with the camera it was taken with and the templates of
// other cameras.
struct FaceTemplate {
    struct EnrolledCamera {
        QString model; // the camera's model, or its name when it has none
        QString name;
        FaceCameraKind kind = FaceCameraKind::external;
        bool operator==(const EnrolledCamera&) const = default;
    };

    int version = 1;
    int printRevision = 0;
    std::optional<int> faceprintRevision;
    std::vector<FaceSample> samples;
    float printThreshold = 0.22f;
    float geometryThreshold = 0.05f;
    QDateTime createdAt;
    std::optional<std::vector<FaceSample>> learned;        // newest last, at most 6
    std::optional<EnrolledCamera> camera;                  // absent in legacy templates
    std::optional<std::vector<FaceTemplate>> otherCameras; // at most 3, each without others
    // The pitch (degrees) the owner held as straight ahead while enrolling; absent in templates made before
    // it was kept, which match about straight ahead only.
    std::optional<float> enrolledPitch;
    bool operator==(const FaceTemplate&) const = default;

    static constexpr int kCurrentVersion = 1;
    static constexpr int kMaxLearned = 6;
    static constexpr int kMaxOtherCameras = 3;

    // This template without its others, then the others in order.
    std::vector<FaceTemplate> allTemplates() const;
    // The enrolled samples, and with the face print the learnt ones after them.
    std::vector<FaceSample> matchingSamples(bool useFaceprint) const;
    std::optional<FaceTemplate> templateForCamera(const FaceCameraDevice& camera,
                                                  bool hasBuiltInCamera) const;
    bool canUseFaceprint(std::optional<int> runningFaceprintRevision) const;
    // Whether this template can be matched by the running analyser: this version, that print revision.
    bool isUsable(int runningPrintRevision) const
    {
        return version == kCurrentVersion && printRevision == runningPrintRevision;
    }
    // The names of the cameras of allTemplates() that have one.
    QStringList enrolledCameras() const;
    // The new enrolment carrying the saved templates that stay valid for other cameras.
    FaceTemplate merging(const FaceTemplate& enrolled, bool hasBuiltInCamera) const;
    // The sample added to the template of the camera with that key; nothing when none belongs to it.
    std::optional<FaceTemplate> learning(const FaceSample& sample,
                                         const std::optional<QString>& cameraKey) const;

    // The stored form: a compact JSON object, keys sorted, vectors as Base64 of little-endian floats,
    // createdAt in seconds since 2001-01-01 UTC.
    QByteArray toJson() const;
    // Anything that is not such a document (a missing key, a wrong type, an odd vector, a document larger
    // than kMaxDocumentBytes) reads as unreadable, with the reason.
    static Expected<FaceTemplate, QString> fromJson(const QByteArray& json);
    static constexpr qsizetype kMaxDocumentBytes = 4 * 1024 * 1024;
};

} // namespace lumrik
