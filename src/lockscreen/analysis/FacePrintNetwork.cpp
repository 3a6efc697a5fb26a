/*
 * Computes a face's descriptor by running a grey, aligned face chip through a dlib residual
 * network whose weights come from a tfjs manifest and weights file. Loading parses the file into
 * named tensors, runs the network once so that its layers allocate their parameters, then pairs
 * layers and names by their order from the picture onwards and copies the values in. A mismatch in
 * count, name or size refuses the whole load, so a partly filled network is never handed out.
 * Afterwards describe runs the network under a lock, because a run writes into the layers' own
 * buffers.
 */
#include "lockscreen/analysis/FacePrintNetwork.h"

#include "lockscreen/FaceDescriptorNetwork.h"
#include "lockscreen/FaceModelFiles.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include <dlib/dnn.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <optional>

namespace lumrik {

namespace {

// dlib's convolution (con_ with its default padding: half the filter when the stride is 1, none otherwise),
// computed the same way, column matrix by column matrix through the same matrix product, so that its outputs
// are the same to the bit; the column matrix is laid out by a tighter loop and kept between calls, where
// dlib's took a fifth of an analysis and a fresh allocation per layer. Inference only.
template <long kFilters, long kSide, long kStride> class convolution_ {
public:
    // A 3 × 3 filter at stride 1 gets a border of 1 and keeps the picture's size; the 7 × 7 one at
    // stride 2 gets none and shrinks it.
    static constexpr long kPadding = kStride == 1 ? kSide / 2 : 0;

    // dlib calls this before the layer's first forward, when the input's channel count is known.
    // The filters come first, then one bias per filter: 32 filters of 7 × 7 over 3 channels take
    // 147 × 32 + 32 = 4736 values. The zeros are placeholders until the weights are copied in.
    template <typename SUBNET> void setup(const SUBNET& sub)
    {
        const long inputs = kSide * kSide * sub.get_output().k();
        m_params.set_size(inputs * kFilters + kFilters);
        m_params = 0;
    }

    // Writes the input window under each output position as one row of m_columns, so that a single
    // matrix product applies every filter at every position.
    template <typename SUBNET> void forward(const SUBNET& sub, dlib::resizable_tensor& output)
    {
        const dlib::tensor& input = sub.get_output();
        const long channels = input.k();
        const long rows = input.nr();
        const long columns = input.nc();
        // The division rounds down, so a last step that does not fit is dropped: 150 rows under a
        // 7 × 7 filter at stride 2 give 1 + 143 / 2 = 72.
        const long outRows = 1 + (rows + 2 * kPadding - kSide) / kStride;
        const long outColumns = 1 + (columns + 2 * kPadding - kSide) / kStride;
        const long depth = channels * kSide * kSide;
        const long area = outRows * outColumns;
        output.set_size(input.num_samples(), kFilters, outRows, outColumns);
        // A vector keeps its capacity when it shrinks, so once the largest layer input has been
        // seen no further allocation happens. Old contents do no harm, since the loops below write
        // every element for each sample.
        m_columns.resize(static_cast<size_t>(area * depth));
        const float* filters = m_params.host();
        const float* biases = filters + kFilters * depth;
        for (long sample = 0; sample < input.num_samples(); ++sample) {
            const float* picture = input.host() + sample * channels * rows * columns;
            float* column = m_columns.data();
            for (long oy = 0; oy < outRows; ++oy) {
                for (long ox = 0; ox < outColumns; ++ox) {
                    const long left = ox * kStride - kPadding;
                    // True when the window's whole width lies in the picture, which allows a plain
                    // copy. With a 3 × 3 filter at stride 1, the first position has left = -1 and
                    // takes the slower branch, where the column outside reads as zero.
                    const bool inside = left >= 0 && left + kSide <= columns;
                    for (long channel = 0; channel < channels; ++channel) {
                        for (long ky = 0; ky < kSide; ++ky) {
                            const long y = oy * kStride - kPadding + ky;
                            // A window row above or below the picture counts as zeros; testing it
                            // first also keeps the line pointer below within the input.
                            if (y < 0 || y >= rows) {
                                std::fill_n(column, kSide, 0.0f);
                            } else {
                                const float* line = picture + (channel * rows + y) * columns;
                                if (inside) {
                                    std::copy_n(line + left, kSide, column);
                                } else {
                                    for (long kx = 0; kx < kSide; ++kx) {
                                        const long x = left + kx;
                                        column[kx] = x >= 0 && x < columns ? line[x] : 0.0f;
                                    }
                                }
                            }
                            // Values are laid down by channel, then row, then column, the same
                            // order as within one filter in m_params. The product is only right
                            // while the two orders agree.
                            column += kSide;
                        }
                    }
                }
            }
            float* out = output.host() + sample * kFilters * area;
            namespace blas = dlib::blas_bindings;
            // Filters (kFilters × depth) times the transposed windows (area × depth) give kFilters
            // × area, which is just how the output stores its planes. The factor 0 for the old
            // output makes this overwrite the tensor, whose contents are unset after set_size.
            blas::cblas_sgemm(blas::CblasRowMajor, blas::CblasNoTrans, blas::CblasTrans,
                              static_cast<int>(kFilters), static_cast<int>(area), static_cast<int>(depth),
                              1.0f, filters, static_cast<int>(depth), m_columns.data(),
                              static_cast<int>(depth), 0.0f, out, static_cast<int>(area));
            for (long filter = 0; filter < kFilters; ++filter) {
                float* plane = out + filter * area;
                for (long i = 0; i < area; ++i)
                    plane[i] += biases[filter];
            }
        }
    }

    // dlib's add_layer needs this member in order to compile; it is reached only when someone
    // trains the network.
    template <typename SUBNET> void backward(const dlib::tensor&, SUBNET&, dlib::tensor&)
    {
        throw std::logic_error("the face print network is not trained here");
    }

    const dlib::tensor& get_layer_params() const { return m_params; }
    dlib::tensor& get_layer_params() { return m_params; }

    // dlib's layer interface asks for serialize and deserialize. Both throw, so that a network
    // cannot be saved or restored past the checks made in load.
    friend void serialize(const convolution_&, std::ostream&)
    {
        throw dlib::serialization_error("the face print network is read from its weights file");
    }
    friend void deserialize(convolution_&, std::istream&)
    {
        throw dlib::serialization_error("the face print network is read from its weights file");
    }
    friend std::ostream& operator<<(std::ostream& out, const convolution_&)
    {
        return out << "convolution " << kFilters << " " << kSide << "x" << kSide << " stride " << kStride;
    }
    friend void to_xml(const convolution_&, std::ostream& out) { out << "<convolution/>\n"; }

private:
    dlib::resizable_tensor m_params;
    // Scratch space of forward, kept between calls. Because of it, two threads must not run the
    // same layer at once.
    std::vector<float> m_columns;
};
template <long N, long kSide, long kStride, typename SUBNET>
using convolution = dlib::add_layer<convolution_<N, kSide, kStride>, SUBNET>;

// The network's layers as it was trained: a 7 × 7 convolution, max pooling, then residual blocks of two
// 3 × 3 convolutions each (32, 64, 128 and 256 filters; each size opened by a block that halves the picture
// and average-pools its shortcut), global average pooling and a 128-value linear layer.
template <int N, template <typename> class BN, int stride, typename SUBNET>
using block = BN<convolution<N, 3, 1, dlib::relu<BN<convolution<N, 3, stride, SUBNET>>>>>;
// tag1 marks the block's input and add_prev1 adds it to the block's output, so the block only has
// to compute a difference.
template <template <int, template <typename> class, int, typename> class B, int N,
          template <typename> class BN, typename SUBNET>
using residual = dlib::add_prev1<B<N, BN, 1, dlib::tag1<SUBNET>>>;
// The block's output is kept as tag2, skip1 goes back to the input, and the pooled input is then
// added to tag2. The two sides may differ in size: 8 columns give 1 + 5 / 2 = 3 through the block
// but 4 through the pooling. add_prev2 takes the larger extent and counts missing values as zero,
// which also covers the added filters where their number grows.
template <template <int, template <typename> class, int, typename> class B, int N,
          template <typename> class BN, typename SUBNET>
using residualDown =
    dlib::add_prev2<dlib::avg_pool<2, 2, 2, 2, dlib::skip1<dlib::tag2<B<N, BN, 2, dlib::tag1<SUBNET>>>>>>;
// affine stands where training had batch normalisation: it applies a fixed scale and offset, so
// the result does not depend on a batch.
template <int N, typename SUBNET> using ares = dlib::relu<residual<block, N, dlib::affine, SUBNET>>;
template <int N, typename SUBNET> using aresDown = dlib::relu<residualDown<block, N, dlib::affine, SUBNET>>;
// Levels are numbered from the output and the innermost type runs first, so the picture passes
// level4 first and level0 last. Changing the order or number of blocks here means changing
// layerNames to match.
template <typename SUBNET> using level0 = aresDown<256, SUBNET>;
template <typename SUBNET> using level1 = ares<256, ares<256, aresDown<256, SUBNET>>>;
template <typename SUBNET> using level2 = ares<128, ares<128, aresDown<128, SUBNET>>>;
template <typename SUBNET> using level3 = ares<64, ares<64, ares<64, aresDown<64, SUBNET>>>>;
template <typename SUBNET> using level4 = ares<32, ares<32, ares<32, SUBNET>>>;
using NetType = dlib::loss_metric<dlib::fc_no_bias<
    128, dlib::avg_pool_everything<level0<level1<level2<level3<level4<dlib::max_pool<
             3, 3, 2, 2,
             dlib::relu<dlib::affine<convolution<32, 7, 2, dlib::input_rgb_image_sized<150>>>>>>>>>>>>>;

// The tensors of the weights file by name, as floats (the file keeps most of them as 8-bit steps).
using Tensors = std::map<QString, std::pair<std::vector<long>, std::vector<float>>>;

// The manifest gives no positions: tensors lie back to back in the order of its entries, so offset
// must advance by exactly the bytes each one takes. One wrong length would shift all that follow.
std::optional<Tensors> tensorsOf(const FaceModelFiles& files)
{
    const QJsonArray groups = QJsonDocument::fromJson(files.manifest).array();
    // Exactly one group naming exactly the one weights file is accepted, since offsets are counted
    // within a single file. A manifest that is not valid JSON gives an empty array and fails here
    // too.
    if (groups.size() != 1 || groups[0].toObject().value(QStringLiteral("paths")).toArray() !=
                                  QJsonArray{QLatin1String(FaceDescriptorNetwork::kWeightsFile)})
        return std::nullopt;
    Tensors tensors;
    qsizetype offset = 0;
    const auto* bytes = reinterpret_cast<const unsigned char*>(files.weights.constData());
    for (const QJsonValue& entry : groups[0].toObject().value(QStringLiteral("weights")).toArray()) {
        const QJsonObject weight = entry.toObject();
        std::vector<long> shape;
        long count = 1;
        for (const QJsonValue& extent : weight.value(QStringLiteral("shape")).toArray()) {
            // An extent that is missing, no number or fractional becomes -1 and is refused with
            // zero and negative ones.
            const int value = extent.toInt(-1);
            if (value <= 0 || value > 4096)
                return std::nullopt;
            shape.push_back(value);
            count *= value;
        }
        if (weight.value(QStringLiteral("dtype")).toString() != QLatin1String("float32"))
            return std::nullopt;
        const QJsonObject quantisation = weight.value(QStringLiteral("quantization")).toObject();
        std::vector<float> values(static_cast<size_t>(count));
        // Without a quantization object the values are plain 4-byte floats; with one they are
        // single bytes to be scaled.
        if (quantisation.isEmpty()) {
            if (offset + count * 4 > files.weights.size())
                return std::nullopt;
            std::memcpy(values.data(), bytes + offset, static_cast<size_t>(count) * 4); // little-endian
            offset += count * 4;
        } else {
            if (quantisation.value(QStringLiteral("dtype")).toString() != QLatin1String("uint8") ||
                offset + count > files.weights.size())
                return std::nullopt;
            // A byte b stands for b × scale + min: with scale 0.01 and min -1, byte 150 becomes
            // 0.5.
            const double scale = quantisation.value(QStringLiteral("scale")).toDouble();
            const double minimum = quantisation.value(QStringLiteral("min")).toDouble();
            for (long i = 0; i < count; ++i)
                values[static_cast<size_t>(i)] = static_cast<float>(bytes[offset + i] * scale + minimum);
            offset += count;
        }
        // Should a name occur twice, the later tensor replaces the earlier one.
        tensors[weight.value(QStringLiteral("name")).toString()] = {std::move(shape), std::move(values)};
    }
    // Bytes left over mean that manifest and weights do not belong together, even if every tensor
    // fitted.
    if (offset != files.weights.size())
        return std::nullopt;
    return tensors;
}

// The layer names in the order their layers take the picture.
QStringList layerNames()
{
    // Gives 29 names: the first convolution and two for each of the 14 blocks. load matches them
    // to the layers by position alone, so the order here has to follow NetType from its innermost
    // layer outwards.
    QStringList names{QStringLiteral("conv32_down")};
    const auto blocks = [&](const QString& prefix, const QStringList& suffixes) {
        for (const QString& suffix : suffixes) {
            names << prefix + suffix + QStringLiteral("/conv1") << prefix + suffix + QStringLiteral("/conv2");
        }
    };
    blocks(QStringLiteral("conv32"), {QStringLiteral("_1"), QStringLiteral("_2"), QStringLiteral("_3")});
    blocks(QStringLiteral("conv64"),
           {QStringLiteral("_down"), QStringLiteral("_1"), QStringLiteral("_2"), QStringLiteral("_3")});
    blocks(QStringLiteral("conv128"), {QStringLiteral("_down"), QStringLiteral("_1"), QStringLiteral("_2")});
    blocks(QStringLiteral("conv256"), {QStringLiteral("_down"), QStringLiteral("_1"), QStringLiteral("_2")});
    blocks(QStringLiteral("conv256_down_out"), {QString()});
    return names;
}

// The parameter tensors of the network's convolutions, scalings and final layer, from the picture onwards.
struct Parameters {
    // A layer with dlib's index for it. The pointer leads into the network and is good only while
    // that network lives and stays in place.
    template <typename T> struct Indexed {
        size_t index;
        T* layer;
    };
    std::vector<Indexed<dlib::tensor>> convolutions, linear;
    std::vector<Indexed<dlib::affine_>> scalings;
    template <long N, long S, long ST> void operator()(size_t index, convolution_<N, S, ST>& layer)
    {
        convolutions.push_back({index, &layer.get_layer_params()});
    }
    void operator()(size_t index, dlib::affine_& layer) { scalings.push_back({index, &layer}); }
    template <unsigned long N, dlib::fc_bias_mode B> void operator()(size_t index, dlib::fc_<N, B>& layer)
    {
        linear.push_back({index, &layer.get_layer_params()});
    }
    // Takes the layers without weights to load, such as relu and pooling; the overloads above are
    // more specific and win for their own types.
    template <typename Layer> void operator()(size_t, Layer&) {}
};

// dlib counts layers from the output, so the highest index lies nearest the picture: indexes 3, 9
// and 6 come back as 9, 6, 3.
template <typename T> std::vector<T*> inputFirst(std::vector<Parameters::Indexed<T>> layers)
{
    std::sort(layers.begin(), layers.end(), [](const auto& a, const auto& b) { return a.index > b.index; });
    std::vector<T*> ordered;
    for (const auto& layer : layers)
        ordered.push_back(layer.layer);
    return ordered;
}

// tfjs keeps filters as height, width, input, output; dlib as output, input, height, width, then the biases.
bool setConvolution(dlib::tensor& params, const Tensors& tensors, const QString& name)
{
    const auto filters = tensors.find(name + QStringLiteral("/conv/filters"));
    const auto bias = tensors.find(name + QStringLiteral("/conv/bias"));
    if (filters == tensors.end() || bias == tensors.end() || filters->second.first.size() != 4)
        return false;
    const std::vector<long>& shape = filters->second.first;
    const long h = shape[0], w = shape[1], in = shape[2], out = shape[3];
    // Both sizes are checked against what the network allocated before anything is written, so the
    // loops below stay within target. Source needs no check of its own, as tensorsOf sized it by
    // the same shape.
    if (static_cast<long>(params.size()) != out * in * h * w + out ||
        static_cast<long>(bias->second.second.size()) != out)
        return false;
    float* target = params.host();
    const std::vector<float>& source = filters->second.second;
    // For a 3 × 3 filter set with 32 inputs and 64 outputs, the value at y 1, x 2, input 5, output
    // 7 moves from ((1 × 3 + 2) × 32 + 5) × 64 + 7 = 10567 to ((7 × 32 + 5) × 3 + 1) × 3 + 2 =
    // 2066.
    for (long o = 0; o < out; ++o)
        for (long i = 0; i < in; ++i)
            for (long y = 0; y < h; ++y)
                for (long x = 0; x < w; ++x)
                    target[((o * in + i) * h + y) * w + x] =
                        source[static_cast<size_t>(((y * w + x) * in + i) * out + o)];
    std::copy(bias->second.second.begin(), bias->second.second.end(), target + out * in * h * w);
    return true;
}

// get_gamma and get_beta return views into the layer's own parameters, so copying into them
// changes the layer. They have their real size only after the blank pass in load.
bool setScaling(dlib::affine_& layer, const Tensors& tensors, const QString& name)
{
    const auto gamma = tensors.find(name + QStringLiteral("/scale/weights"));
    const auto beta = tensors.find(name + QStringLiteral("/scale/biases"));
    auto layerGamma = layer.get_gamma();
    auto layerBeta = layer.get_beta();
    if (gamma == tensors.end() || beta == tensors.end() || layerGamma.size() != gamma->second.second.size() ||
        layerBeta.size() != beta->second.second.size())
        return false;
    std::copy(gamma->second.second.begin(), gamma->second.second.end(), layerGamma.host());
    std::copy(beta->second.second.begin(), beta->second.second.end(), layerBeta.host());
    return true;
}

} // namespace

// Wraps the network type so that dlib's long template stays within this source file.
struct FacePrintNetwork::Net {
    NetType net;
};

std::unique_ptr<FacePrintNetwork> FacePrintNetwork::load(const QString& folder, FaceAnalysisProblem* problem)
{
    QString reason;
    // The user sees the reason alone, while the log also gets the detail. Returning nullptr lets
    // each failing check leave load in one statement.
    const auto refuse = [&](const QString& why, const QString& detail = {}) {
        problem->shown = why;
        problem->logged = detail.isEmpty() ? why : why + QStringLiteral(": ") + detail;
        return nullptr;
    };
    const std::optional<FaceModelFiles> files = FaceModelFiles::read(folder, &reason);
    if (!files)
        return refuse(reason);
    const std::optional<Tensors> tensors = tensorsOf(*files);
    const QString weightsPath =
        folder + QLatin1Char('/') + QLatin1String(FaceDescriptorNetwork::kWeightsFile);
    if (!tensors)
        return refuse(FaceModelFiles::damaged(weightsPath));

    auto net = std::make_unique<Net>();
    try {
        // The scalings act per channel, as the network's batch normalisation did in training; one pass over a
        // blank chip then gives every layer its parameter tensors, which are overwritten below.
        dlib::visit_computational_layers(net->net, [](auto& layer) {
            // In this mode there is one scale and one offset per channel. The default mode has one
            // per value of the layer's input, which would not fit the file's tensors. The mode has
            // to be set before the first run, which sizes the parameters.
            if constexpr (std::is_same_v<std::decay_t<decltype(layer)>, dlib::affine_>)
                layer = dlib::affine_(dlib::CONV_MODE);
        });
        constexpr int kSide = FaceDescriptorNetwork::kChipSide;
        dlib::matrix<dlib::rgb_pixel> blank(kSide, kSide);
        dlib::assign_all_pixels(blank, dlib::rgb_pixel(0, 0, 0));
        // dlib sets up each layer once, on this first run, so later runs do not zero the weights
        // again.
        net->net(blank);
    } catch (const std::exception& error) {
        return refuse(FaceModelFiles::damaged(weightsPath), QString::fromLocal8Bit(error.what()));
    }
    Parameters parameters;
    dlib::visit_computational_layers(net->net, [&](size_t index, auto& layer) { parameters(index, layer); });
    // Sorted from the picture onwards, the i-th convolution, the i-th scaling and the i-th name
    // belong together, because each convolution in NetType is followed by one scaling.
    const std::vector<dlib::tensor*> convolutions = inputFirst(parameters.convolutions);
    const std::vector<dlib::affine_*> scalings = inputFirst(parameters.scalings);
    const QStringList names = layerNames();
    const auto fc = tensors->find(QStringLiteral("fc"));
    // The counts must agree before the loop, which indexes both lists by the position of the name;
    // the final layer is checked here as it is copied without a helper.
    if (convolutions.size() != static_cast<size_t>(names.size()) || scalings.size() != convolutions.size() ||
        parameters.linear.size() != 1 || fc == tensors->end() ||
        fc->second.second.size() != parameters.linear.front().layer->size())
        return refuse(FaceModelFiles::damaged(weightsPath));
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (!setConvolution(*convolutions[static_cast<size_t>(i)], *tensors, names[i]) ||
            !setScaling(*scalings[static_cast<size_t>(i)], *tensors, names[i]))
            return refuse(FaceModelFiles::damaged(weightsPath));
    }
    // Both keep the final layer as input × output.
    std::copy(fc->second.second.begin(), fc->second.second.end(), parameters.linear.front().layer->host());
    return std::unique_ptr<FacePrintNetwork>(new FacePrintNetwork(std::move(net)));
}

// Gives an empty vector when no usable descriptor comes out, so callers have to test for that
// before comparing. The chip holds one grey byte per pixel, row by row.
std::vector<float> FacePrintNetwork::describe(const std::vector<unsigned char>& chip) const
{
    constexpr int kSide = FaceDescriptorNetwork::kChipSide;
    if (chip.size() != static_cast<size_t>(kSide * kSide))
        return {};
    dlib::matrix<dlib::rgb_pixel> picture(kSide, kSide);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const unsigned char grey = chip[static_cast<size_t>(y * kSide + x)];
            // The network takes colour pictures, so the grey value fills all three channels.
            picture(y, x) = dlib::rgb_pixel(grey, grey, grey);
        }
    }
    // Although this method is const, a run changes the network's layer outputs and m_columns, so
    // runs take turns. The picture is prepared before the lock to keep the wait short.
    std::lock_guard lock(m_mutex);
    const dlib::matrix<float, 0, 1> values = m_net->net(picture);
    std::vector<float> descriptor(values.begin(), values.end());
    // A single NaN or infinity would spoil any distance computed from the descriptor, so such a
    // result is dropped whole.
    if (descriptor.size() != static_cast<size_t>(FaceDescriptorNetwork::kDescriptorSize) ||
        !std::all_of(descriptor.begin(), descriptor.end(), [](float v) { return std::isfinite(v); }))
        return {};
    return descriptor;
}

FacePrintNetwork::FacePrintNetwork(std::unique_ptr<Net> net) : m_net(std::move(net))
{}

// Defined here because deleting a Net needs its complete type.
FacePrintNetwork::~FacePrintNetwork() = default;

} // namespace lumrik
