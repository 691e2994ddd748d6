/****************************************************************************
** Meta object code from reading C++ file 'panel.h'
**
** Created by: The Qt Meta Object Compiler version 68 (Qt 6.4.2)
**
** WARNING! All changes made in this file will be lost!
*****************************************************************************/

#include <memory>
#include "../../../window/panel.h"
#include <QtCore/qmetatype.h>
#if !defined(Q_MOC_OUTPUT_REVISION)
#error "The header file 'panel.h' doesn't include <QObject>."
#elif Q_MOC_OUTPUT_REVISION != 68
#error "This file was generated using the moc from 6.4.2. It"
#error "cannot be used with the include files from this version of Qt."
#error "(The moc has changed too much.)"
#endif

#ifndef Q_CONSTINIT
#define Q_CONSTINIT
#endif

// Gives TPanel its run-time type information, with no signals, slots or properties of its own. Its
// class name and its link to QWidget are what the tables add, which lets casts and class lookups
// by name tell a TPanel from a plain QWidget. Calls by index are left to QWidget.
QT_BEGIN_MOC_NAMESPACE
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
namespace {
struct qt_meta_stringdata_TPanel_t {
    uint offsetsAndSizes[2];
    char stringdata0[7];
};
// With 4-byte uints the two integers take 8 bytes, so "TPanel" starts at 8 + 0 = 8 and has length
// 6.
#define QT_MOC_LITERAL(ofs, len) \
    uint(sizeof(qt_meta_stringdata_TPanel_t::offsetsAndSizes) + ofs), len 
Q_CONSTINIT static const qt_meta_stringdata_TPanel_t qt_meta_stringdata_TPanel = {
    {
        QT_MOC_LITERAL(0, 6)   // "TPanel"
    },
    "TPanel"
};
#undef QT_MOC_LITERAL
} // unnamed namespace

// Method count and offset are both 0, so the end mark follows the 14 header integers directly.
Q_CONSTINIT static const uint qt_meta_data_TPanel[] = {

 // content:
      10,       // revision
       0,       // classname
       0,    0, // classinfo
       0,    0, // methods
       0,    0, // properties
       0,    0, // enums/sets
       0,    0, // constructors
       0,       // flags
       0,       // signalCount

       0        // eod
};

Q_CONSTINIT const QMetaObject TPanel::staticMetaObject = { {
    QMetaObject::SuperData::link<QWidget::staticMetaObject>(),
    qt_meta_stringdata_TPanel.offsetsAndSizes,
    qt_meta_data_TPanel,
    qt_static_metacall,
    nullptr,
    qt_incomplete_metaTypeArray<qt_meta_stringdata_TPanel_t,
        // Q_OBJECT / Q_GADGET
        QtPrivate::TypeAndForceComplete<TPanel, std::true_type>
    >,
    nullptr
} };

// Stays empty because no method index belongs to this class; staticMetaObject still refers to it.
void TPanel::qt_static_metacall(QObject *_o, QMetaObject::Call _c, int _id, void **_a)
{
    (void)_o;
    (void)_id;
    (void)_c;
    (void)_a;
}

const QMetaObject *TPanel::metaObject() const
{
    // A dynamic meta-object installed on the instance takes precedence over the static one.
    return QObject::d_ptr->metaObject ? QObject::d_ptr->dynamicMetaObject() : &staticMetaObject;
}

void *TPanel::qt_metacast(const char *_clname)
{
    if (!_clname) return nullptr;
    if (!strcmp(_clname, qt_meta_stringdata_TPanel.stringdata0))
        return static_cast<void*>(this);
    return QWidget::qt_metacast(_clname);
}

int TPanel::qt_metacall(QMetaObject::Call _c, int _id, void **_a)
{
    // The index returns as QWidget left it: with no methods here there is nothing to subtract, so
    // a derived class's first method still arrives as 0.
    _id = QWidget::qt_metacall(_c, _id, _a);
    return _id;
}
QT_WARNING_POP
QT_END_MOC_NAMESPACE
