// How the graph control keeps its properties in its host's property bag.

#include "graph/VPlot.h"

#include <QMetaProperty>

namespace quorlen {

namespace {

constexpr float usualMaximum = 210;
constexpr qint16 usualPlaces = 100;
constexpr qint16 usualLevel = 100;

} // namespace

/// One key of the bag. Its name is also that of the property which reads the value.
struct VPlot::BagKey {
    // Must match the Q_PROPERTY spelling exactly, since both the type lookup on loading and the
    // reading on saving go by it.
    const char* name;
    QVariant usual;
    std::function<void(VPlot&, const QVariant&)> store; ///< without refusal, repaint or notification

    // T is deduced from the member and from the default together, so a default must have the
    // member's exact type: usualPlaces is a qint16 because Max_places is one, and Title's empty
    // text is wrapped in a QVariant.
    template <typename T>
    static BagKey field(const char* name, T Fields::*member, const T& usual = {})
    {
        return {name, QVariant::fromValue(usual),
                [=](VPlot& plot, const QVariant& value) { plot.m_fields.*member = value.value<T>(); }};
    }

    // type_identity_t keeps the default out of the deduction, so T comes from the setter alone and
    // a plain 1 is converted to what that setter takes.
    template <typename T>
    static BagKey child(const char* name, void (GraphPicture::*set)(T), std::type_identity_t<T> usual)
    {
        return {name, QVariant::fromValue(usual),
                [=](VPlot& plot, const QVariant& value) { (plot.Picture1->*set)(value.value<T>()); }};
    }

    static std::vector<BagKey> all();
};

std::vector<VPlot::BagKey> VPlot::BagKey::all()
{
    const QVariant zero = 0;
    // The field entries bypass VPlot's setters, so loading a MAX_val equal to MIN_val throws no
    // error 11, and the three shares load although assigning them is refused. PrintDest has its
    // own entry because its field is a QPointer and not a plain QObject*.
    return {
        child("BackColor", &GraphPicture::setBackColor, colour::buttonFace),
        child("BorderColor", &GraphPicture::setReferenceLineColour, colour::windowText),
        field("CurrentY", &Fields::CurrentY),
        child("FillColor", &GraphPicture::setFillColor, colour::black),
        field("ForeColor", &Fields::ForeColor),
        child("ScaleMode", &GraphPicture::setScaleMode, 1),
        field("MIN_val", &Fields::MIN_val),
        field("MAX_val", &Fields::MAX_val, usualMaximum),
        field("Value", &Fields::Value),
        field("Max_places", &Fields::Max_places, usualPlaces),
        field("LOW_prs", &Fields::LOW_prs),
        field("MID_prs", &Fields::MID_prs),
        field("HIGH_prs", &Fields::HIGH_prs),
        field("BP_Level", &Fields::BP_Level, usualLevel),
        field("Border1", &Fields::Border1),
        field("Border2", &Fields::Border2),
        child("BorderStyle", &GraphPicture::setBorderStyle, 1),
        field("CurrentX", &Fields::CurrentX),
        field("Tip", &Fields::Tip),
        field("Pointing", &Fields::Pointing, zero),
        field("CurValue", &Fields::CurValue, zero),
        field("ConFrom", &Fields::ConFrom),
        field("ConTo", &Fields::ConTo),
        field("PrinterX", &Fields::PrinterX, zero),
        field("PrinterY", &Fields::PrinterY, zero),
        field("PrinterHeight", &Fields::PrinterHeight, zero),
        field("PrinterWidth", &Fields::PrinterWidth, zero),
        field("Title", &Fields::Title, QVariant(QString())),
        child("AutoRedraw", &GraphPicture::setAutoRedraw, true),
        {"PrintDest", QVariant::fromValue<QObject*>(nullptr),
         [](VPlot& plot, const QVariant& value) { plot.m_fields.PrintDest = value.value<QObject*>(); }},
        // The one key that is read through its property, and so notifies the host.
        {"Picture", QImage(),
         [](VPlot& plot, const QVariant& value) { plot.setPicture(value.value<QImage>()); }},
    };
}

void VPlot::UserControl_InitProperties()
{
    // Fields itself starts with 0 for the range, the places and the reference level, so these
    // three need their usual values afterwards. The history and what the picture keeps are not
    // touched.
    m_fields = {};
    m_fields.MAX_val = usualMaximum;
    m_fields.Max_places = usualPlaces;
    m_fields.BP_Level = usualLevel;
}

void VPlot::UserControl_ReadProperties(const PropertyBag& bag)
{
    for (const BagKey& key : BagKey::all()) {
        // The bag's value is converted to the property's declared type first, for example to float
        // for MAX_val, because the store then asks the QVariant for the field's type.
        const QMetaType type =
            staticMetaObject.property(staticMetaObject.indexOfProperty(key.name)).metaType();
        key.store(*this, convertValue(bag.read(key.name, key.usual), type));
    }
}

void VPlot::UserControl_WriteProperties(PropertyBag& bag) const
{
    // property() goes through the READ functions, so values in the fields and values kept by the
    // picture are collected the same way.
    for (const BagKey& key : BagKey::all())
        bag.write(key.name, property(key.name), key.usual);
}

} // namespace quorlen
