#pragma once

#include "core/Persistent.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <functional>
#include <initializer_list>
#include <type_traits>
#include <utility>
#include <vector>

// A set of up to 8 * sizeof(TBits) elements of the enumeration E: element n
// is bit n of the mask.
template <typename E, typename TBits = quint8> class TEnumSet
{
    static_assert(std::is_enum_v<E>, "elements of a set are enumerators");
    static_assert(std::is_unsigned_v<TBits>, "a set is an unsigned bit mask");

public:
    using Element = E;
    using Bits = TBits;

    constexpr TEnumSet() = default;
    constexpr TEnumSet(std::initializer_list<E> elements)
    {
        for (E element : elements)
            Include(element);
    }

    static constexpr TEnumSet FromBits(Bits bits)
    {
        TEnumSet set;
        set.FBits = bits;
        return set;
    }
    constexpr Bits ToBits() const { return FBits; }

    constexpr bool Contains(E element) const { return (FBits & Bit(element)) != 0; }
    constexpr bool IsEmpty() const { return FBits == 0; }
    constexpr TEnumSet &Include(E element)
    {
        FBits = static_cast<Bits>(FBits | Bit(element));
        return *this;
    }
    constexpr TEnumSet &Exclude(E element)
    {
        FBits = static_cast<Bits>(FBits & ~Bit(element));
        return *this;
    }

    friend constexpr TEnumSet operator+(TEnumSet a, TEnumSet b)
    {
        return FromBits(static_cast<Bits>(a.FBits | b.FBits));
    }
    friend constexpr TEnumSet operator-(TEnumSet a, TEnumSet b)
    {
        return FromBits(static_cast<Bits>(a.FBits & ~b.FBits));
    }
    friend constexpr TEnumSet operator*(TEnumSet a, TEnumSet b)
    {
        return FromBits(static_cast<Bits>(a.FBits & b.FBits));
    }
    friend constexpr bool operator==(TEnumSet a, TEnumSet b) = default;

private:
    static constexpr Bits Bit(E element)
    {
        return static_cast<Bits>(Bits(1) << static_cast<unsigned>(element));
    }

    Bits FBits = 0;
};

// The kinds of persistent properties. The ordinals are fixed.
enum TTypeKind : quint8
{
    tkUnknown = 0,
    tkInteger = 1,
    tkChar = 2,
    tkEnumeration = 3,
    tkFloat = 4,
    tkString = 5, // short string
    tkSet = 6,
    tkClass = 7, // object reference
    tkMethod = 8,
    tkWChar = 9,
    tkLString = 10,
    tkWString = 11,
    tkVariant = 12,
    tkArray = 13,
    tkRecord = 14,
    tkInterface = 15,
    tkInt64 = 16,
    tkDynArray = 17,
    tkUString = 18,
    tkClassRef = 19,
    tkPointer = 20,
    tkProcedure = 21,
};

using TTypeKinds = TEnumSet<TTypeKind, quint32>;

// Every kind from first to last, both included.
constexpr TTypeKinds TypeKindRange(TTypeKind first, TTypeKind last)
{
    TTypeKinds kinds;
    for (unsigned kind = first; kind <= last; ++kind)
        kinds.Include(static_cast<TTypeKind>(kind));
    return kinds;
}

inline constexpr TTypeKinds tkOrdinals{tkInteger, tkChar, tkEnumeration, tkSet, tkWChar};
inline constexpr TTypeKinds tkStrings{tkString, tkLString, tkWString, tkUString};

// Storage width and signedness of an ordinal property.
enum TOrdType : quint8
{
    otSByte,
    otUByte,
    otSWord,
    otUWord,
    otSLong,
    otULong,
};

// What an object property holds.
struct TObjectRef
{
    bool Assigned = false;             // the property holds an object
    TPersistent *Persistent = nullptr; // that object, when it is persistable
    QString ClassName;                 // the class name of that object
};

// One persistent property of a class: what the property engine needs to
// read and write it without code of the class's own.
struct TPropInfo
{
    QString Name; // unique within the class
    TTypeKind Kind = tkUnknown;
    QString TypeName;           // the declared type: "Boolean", "Cardinal", "TColor", ...
    TOrdType OrdType = otSLong; // ordinal kinds
    QStringList ElementNames;   // enumeration elements, or the elements of a set

    // Accessors; only those of the property's kind are set. Ordinals travel
    // as the bits of their storage width (see GetOrdProp, SetOrdProp).
    std::function<quint32(const TPersistent &)> GetOrdBits;
    std::function<void(TPersistent &, quint32)> SetOrdBits;
    std::function<double(const TPersistent &)> GetFloat;
    std::function<void(TPersistent &, double)> SetFloat;
    std::function<QString(const TPersistent &)> GetText;
    std::function<void(TPersistent &, const QString &)> SetText;
    std::function<TObjectRef(TPersistent &)> GetObject;
};

using PPropInfo = const TPropInfo *;

// The persistent properties of a class, its base classes' entries included,
// in the order the class declares them.
class TPropertyTable
{
public:
    TPropertyTable() = default;
    explicit TPropertyTable(std::vector<TPropInfo> properties) : FProperties(std::move(properties))
    {}

    qsizetype Count() const { return qsizetype(FProperties.size()); }
    const TPropInfo &At(qsizetype index) const { return FProperties.at(std::size_t(index)); }
    auto begin() const { return FProperties.begin(); }
    auto end() const { return FProperties.end(); }

    // The property of that name (without regard to case), or nullptr.
    PPropInfo Find(const QString &name) const;

private:
    std::vector<TPropInfo> FProperties;
};

// Reading an ordinal gives its value widened to 32 bits (sign- or
// zero-extended by its width); writing narrows a 32-bit value to the width,
// with no range check, and passes it to the class's setter.
qint32 GetOrdProp(const TPersistent &instance, PPropInfo propInfo);
void SetOrdProp(TPersistent &instance, PPropInfo propInfo, qint32 value);
double GetFloatProp(const TPersistent &instance, PPropInfo propInfo);
void SetFloatProp(TPersistent &instance, PPropInfo propInfo, double value);
QString GetStrProp(const TPersistent &instance, PPropInfo propInfo);
void SetStrProp(TPersistent &instance, PPropInfo propInfo, const QString &value);
TObjectRef GetObjectProp(TPersistent &instance, PPropInfo propInfo);

// The name of an enumeration element, or the empty text when the ordinal
// has none.
QString GetEnumName(PPropInfo propInfo, qint32 ordinal);

// The ordinal of the element of that name (without regard to case), or -1.
qint32 GetEnumValue(PPropInfo propInfo, const QString &name);

namespace PropInfoDetail {

template <typename V, typename = void> struct TIsSet : std::false_type
{
};
template <typename V>
struct TIsSet<V, std::void_t<typename V::Bits, decltype(std::declval<V>().ToBits())>>
    : std::true_type
{
};

// The integer type in which an ordinal value of type V is stored.
template <typename V> auto StorageOf()
{
    if constexpr (std::is_same_v<V, bool>)
        return quint8{};
    else if constexpr (std::is_enum_v<V>)
        return std::underlying_type_t<V>{};
    else if constexpr (TIsSet<V>::value)
        return typename V::Bits{};
    else
        return V{};
}
template <typename V> using TStorage = decltype(StorageOf<V>());

template <typename U> constexpr TOrdType OrdTypeOf()
{
    static_assert(std::is_integral_v<U> && sizeof(U) <= 4, "ordinals are 8, 16 or 32 bits wide");
    if constexpr (sizeof(U) == 1)
        return std::is_signed_v<U> ? otSByte : otUByte;
    else if constexpr (sizeof(U) == 2)
        return std::is_signed_v<U> ? otSWord : otUWord;
    else
        return std::is_signed_v<U> ? otSLong : otULong;
}

template <typename V> quint32 ToBits(const V &value)
{
    using U = TStorage<V>;
    U stored;
    if constexpr (TIsSet<V>::value)
        stored = value.ToBits();
    else
        stored = static_cast<U>(value);
    return static_cast<quint32>(static_cast<std::make_unsigned_t<U>>(stored));
}

template <typename V> V FromBits(quint32 bits)
{
    using U = TStorage<V>;
    const U stored = static_cast<U>(static_cast<std::make_unsigned_t<U>>(bits));
    if constexpr (std::is_same_v<V, bool>)
        return stored != 0;
    else if constexpr (TIsSet<V>::value)
        return V::FromBits(stored);
    else
        return static_cast<V>(stored);
}

} // namespace PropInfoDetail

// Builds the property table of the persistable class T from its getters
// and setters (member functions, data members or callables taking a T).
// A class thus declares its properties once and never writes storage code.
template <typename T> class TPropertyTableBuilder
{
public:
    // Starts with the entries of the base class's table, if any.
    explicit TPropertyTableBuilder(const TPropertyTable *inherited = nullptr)
    {
        if (inherited != nullptr)
            FProperties.assign(inherited->begin(), inherited->end());
    }

    // Any ordinal kind (tkInteger, tkChar, tkWChar, tkEnumeration, tkSet);
    // the width comes from the getter's type.
    template <typename TGet, typename TSet>
    TPropertyTableBuilder &Ordinal(TTypeKind kind, QString name, QString typeName,
                                   QStringList elementNames, TGet get, TSet set)
    {
        using V = std::remove_cvref_t<std::invoke_result_t<TGet, const T &>>;
        TPropInfo info = Entry(kind, std::move(name), std::move(typeName));
        info.OrdType = PropInfoDetail::OrdTypeOf<PropInfoDetail::TStorage<V>>();
        info.ElementNames = std::move(elementNames);
        info.GetOrdBits = [get](const TPersistent &instance) {
            return PropInfoDetail::ToBits<V>(std::invoke(get, static_cast<const T &>(instance)));
        };
        info.SetOrdBits = [set](TPersistent &instance, quint32 bits) {
            std::invoke(set, static_cast<T &>(instance), PropInfoDetail::FromBits<V>(bits));
        };
        return Add(std::move(info));
    }

    template <typename TGet, typename TSet>
    TPropertyTableBuilder &Integer(QString name, QString typeName, TGet get, TSet set)
    {
        return Ordinal(tkInteger, std::move(name), std::move(typeName), {}, get, set);
    }

    template <typename TGet, typename TSet>
    TPropertyTableBuilder &Boolean(QString name, TGet get, TSet set)
    {
        return Ordinal(tkEnumeration, std::move(name), QStringLiteral("Boolean"),
                       {QStringLiteral("False"), QStringLiteral("True")}, get, set);
    }

    template <typename TGet, typename TSet>
    TPropertyTableBuilder &Enumeration(QString name, QString typeName, QStringList elementNames,
                                       TGet get, TSet set)
    {
        return Ordinal(tkEnumeration, std::move(name), std::move(typeName), std::move(elementNames),
                       get, set);
    }

    template <typename TGet, typename TSet>
    TPropertyTableBuilder &Set(QString name, QString typeName, QStringList elementNames, TGet get,
                               TSet set)
    {
        return Ordinal(tkSet, std::move(name), std::move(typeName), std::move(elementNames), get,
                       set);
    }

    template <typename TGet, typename TSet>
    TPropertyTableBuilder &Float(QString name, QString typeName, TGet get, TSet set)
    {
        TPropInfo info = Entry(tkFloat, std::move(name), std::move(typeName));
        info.GetFloat = [get](const TPersistent &instance) {
            return static_cast<double>(std::invoke(get, static_cast<const T &>(instance)));
        };
        info.SetFloat = [set](TPersistent &instance, double value) {
            std::invoke(set, static_cast<T &>(instance), value);
        };
        return Add(std::move(info));
    }

    template <typename TGet, typename TSet>
    TPropertyTableBuilder &Text(QString name, QString typeName, TGet get, TSet set)
    {
        TPropInfo info = Entry(tkUString, std::move(name), std::move(typeName));
        info.GetText = [get](const TPersistent &instance) {
            return QString(std::invoke(get, static_cast<const T &>(instance)));
        };
        info.SetText = [set](TPersistent &instance, const QString &value) {
            std::invoke(set, static_cast<T &>(instance), value);
        };
        return Add(std::move(info));
    }

    // An object held by the property; get takes a T& and gives a pointer
    // (possibly null) or a reference to a persistable object. The engine
    // only ever reads such a property.
    template <typename TGet> TPropertyTableBuilder &Object(QString name, QString typeName, TGet get)
    {
        TPropInfo info = Entry(tkClass, std::move(name), std::move(typeName));
        info.GetObject = [get](TPersistent &instance) {
            auto &&held = std::invoke(get, static_cast<T &>(instance));
            TObjectRef ref;
            TPersistent *object;
            if constexpr (std::is_pointer_v<std::remove_cvref_t<decltype(held)>>)
                object = held;
            else
                object = &held;
            if (object != nullptr) {
                ref.Assigned = true;
                ref.Persistent = object;
                ref.ClassName = object->ClassName();
            }
            return ref;
        };
        return Add(std::move(info));
    }

    // A hand-made entry, for kinds and accessors the helpers above lack.
    TPropertyTableBuilder &Add(TPropInfo info)
    {
        FProperties.push_back(std::move(info));
        return *this;
    }

    TPropertyTable Build() { return TPropertyTable(std::move(FProperties)); }

private:
    static TPropInfo Entry(TTypeKind kind, QString name, QString typeName)
    {
        TPropInfo info;
        info.Name = std::move(name);
        info.Kind = kind;
        info.TypeName = std::move(typeName);
        return info;
    }

    std::vector<TPropInfo> FProperties;
};
