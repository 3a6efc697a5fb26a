#pragma once

#include <QHashFunctions>
#include <QString>

#include <functional>
#include <optional>

namespace lumrik {

// The identity of one crypto asset across every market-data provider and everything the program stores:
// a listed asset by its ticker symbol ("BTC"), or a decentralised-exchange token by chain and contract
// address ("dex:base:0xAbC"). Stored and sent only as its text form.
class AssetID {
public:
    enum class Kind { Listed, Dex };

    // A listed asset from a symbol as typed or returned by an exchange: upper-cased, then checked.
    static std::optional<AssetID> fromSymbol(const QString& symbol);
    // Reads the text form exactly; nothing for any other text.
    static std::optional<AssetID> parse(const QString& text);

    Kind kind() const { return m_kind; }
    bool isListed() const { return m_kind == Kind::Listed; }
    bool isDex() const { return m_kind == Kind::Dex; }
    // The ticker symbol (listed assets only).
    const QString& symbol() const { return m_first; }
    // The chain id and contract address (tokens only).
    const QString& chainId() const { return m_first; }
    const QString& address() const { return m_second; }

    // "BTC", or "dex:<chain>:<address>".
    QString description() const;

    // Equal when of the same kind with the same strings, character for character.
    bool operator==(const AssetID& other) const = default;

    static constexpr int kMaxSymbolLength = 20;
    static constexpr int kMaxChainIdLength = 40;
    static constexpr int kMaxAddressLength = 100;

private:
    AssetID(Kind kind, QString first, QString second = {})
        : m_kind(kind), m_first(std::move(first)), m_second(std::move(second))
    {}

    Kind m_kind;
    QString m_first;
    QString m_second;
};

size_t qHash(const AssetID& id, size_t seed = 0) noexcept;

} // namespace lumrik

template <> struct std::hash<lumrik::AssetID> {
    size_t operator()(const lumrik::AssetID& id) const noexcept { return lumrik::qHash(id); }
};
