/****************************************************************************
** Meta object code from reading C++ file 'edit.h'
**
** Created by: The Qt Meta Object Compiler version 68 (Qt 6.4.2)
**
** WARNING! All changes made in this file will be lost!
*****************************************************************************/

#include <memory>
#include "../../../window/edit.h"
#include <QtGui/qtextcursor.h>
#include <QtCore/qmetatype.h>
#if !defined(Q_MOC_OUTPUT_REVISION)
#error "The header file 'edit.h' doesn't include <QObject>."
#elif Q_MOC_OUTPUT_REVISION != 68
#error "This file was generated using the moc from 6.4.2. It"
#error "cannot be used with the include files from this version of Qt."
#error "(The moc has changed too much.)"
#endif

#ifndef Q_CONSTINIT
#define Q_CONSTINIT
#endif

// Gives TEdit its run-time type information and the body of its signal OnKeyPress, which carries a
// QChar by reference. The tables describe the signal to Qt, and staticMetaObject chains them to
// QLineEdit's. Arguments travel as an array of untyped pointers: OnKeyPress packs its reference
// into one for QMetaObject::activate, and qt_static_metacall unpacks such an array when the signal
// is invoked by index. Slot 0 of the array belongs to the return value, so the parameter sits in
// slot 1 on both sides.
QT_BEGIN_MOC_NAMESPACE
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
namespace {
struct qt_meta_stringdata_TEdit_t {
    uint offsetsAndSizes[10];
    char stringdata0[6];
    char stringdata1[11];
    char stringdata2[1];
    char stringdata3[7];
    char stringdata4[4];
};
#define QT_MOC_LITERAL(ofs, len) \
    uint(sizeof(qt_meta_stringdata_TEdit_t::offsetsAndSizes) + ofs), len 
Q_CONSTINIT static const qt_meta_stringdata_TEdit_t qt_meta_stringdata_TEdit = {
    {
        QT_MOC_LITERAL(0, 5),  // "TEdit"
        QT_MOC_LITERAL(6, 10),  // "OnKeyPress"
        QT_MOC_LITERAL(17, 0),  // ""
        QT_MOC_LITERAL(18, 6),  // "QChar&"
        QT_MOC_LITERAL(25, 3)   // "key"
    },
    "TEdit",
    "OnKeyPress",
    "",
    "QChar&",
    "key"
};
#undef QT_MOC_LITERAL
} // unnamed namespace

// In the parameter row, the high bit of 0x80000000 | 3 marks the type as given by name, string 3,
// "QChar&", instead of by a built-in type number; the 4 after it is the parameter's name, "key".
Q_CONSTINIT static const uint qt_meta_data_TEdit[] = {

 // content:
      10,       // revision
       0,       // classname
       0,    0, // classinfo
       1,   14, // methods
       0,    0, // properties
       0,    0, // enums/sets
       0,    0, // constructors
       0,       // flags
       1,       // signalCount

 // signals: name, argc, parameters, tag, flags, initial metatype offsets
       1,    1,   20,    2, 0x06,    1 /* Public */,

 // signals: parameters
    QMetaType::Void, 0x80000000 | 3,    4,

       0        // eod
};

// The order of the type array matters: the method row's last field, 1, points past TEdit itself to
// the void return type, and the QChar & parameter follows it.
Q_CONSTINIT const QMetaObject TEdit::staticMetaObject = { {
    QMetaObject::SuperData::link<QLineEdit::staticMetaObject>(),
    qt_meta_stringdata_TEdit.offsetsAndSizes,
    qt_meta_data_TEdit,
    qt_static_metacall,
    nullptr,
    qt_incomplete_metaTypeArray<qt_meta_stringdata_TEdit_t,
        // Q_OBJECT / Q_GADGET
        QtPrivate::TypeAndForceComplete<TEdit, std::true_type>,
        // method 'OnKeyPress'
        QtPrivate::TypeAndForceComplete<void, std::false_type>,
        QtPrivate::TypeAndForceComplete<QChar &, std::false_type>
    >,
    nullptr
} };

void TEdit::qt_static_metacall(QObject *_o, QMetaObject::Call _c, int _id, void **_a)
{
    if (_c == QMetaObject::InvokeMetaMethod) {
        auto *_t = static_cast<TEdit *>(_o);
        (void)_t;
        switch (_id) {
        // Invoking index 0 emits the signal. The slot in _a holds the address of a QChar, which is
        // passed on as a reference and not copied.
        case 0: _t->OnKeyPress((*reinterpret_cast< std::add_pointer_t<QChar&>>(_a[1]))); break;
        default: ;
        }
    } else if (_c == QMetaObject::IndexOfMethod) {
        int *result = reinterpret_cast<int *>(_a[0]);
        {
            using _t = void (TEdit::*)(QChar & );
            // The typed member pointer must match the signal's exact signature, QChar & included,
            // for the comparison to be valid.
            if (_t _q_method = &TEdit::OnKeyPress; *reinterpret_cast<_t *>(_a[1]) == _q_method) {
                *result = 0;
                return;
            }
        }
    }
}

const QMetaObject *TEdit::metaObject() const
{
    return QObject::d_ptr->metaObject ? QObject::d_ptr->dynamicMetaObject() : &staticMetaObject;
}

void *TEdit::qt_metacast(const char *_clname)
{
    if (!_clname) return nullptr;
    // Compares the text of the class name, exactly and with case; other names go up the chain to
    // QLineEdit, and null yields null.
    if (!strcmp(_clname, qt_meta_stringdata_TEdit.stringdata0))
        return static_cast<void*>(this);
    return QLineEdit::qt_metacast(_clname);
}

int TEdit::qt_metacall(QMetaObject::Call _c, int _id, void **_a)
{
    // The base class goes first because method indexes count from the root of the hierarchy down.
    _id = QLineEdit::qt_metacall(_c, _id, _a);
    if (_id < 0)
        return _id;
    if (_c == QMetaObject::InvokeMetaMethod) {
        if (_id < 1)
            qt_static_metacall(this, _c, _id, _a);
        _id -= 1;
    } else if (_c == QMetaObject::RegisterMethodArgumentMetaType) {
        // An empty QMetaType tells Qt that there is no argument type to register for this method.
        if (_id < 1)
            *reinterpret_cast<QMetaType *>(_a[0]) = QMetaType();
        _id -= 1;
    }
    return _id;
}

// SIGNAL 0
void TEdit::OnKeyPress(QChar & _t1)
{
    // Holds the address of the emitter's own QChar, so a directly connected slot that assigns to
    // the reference changes the value the emitter sees once the signal returns.
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))) };
    QMetaObject::activate(this, &staticMetaObject, 0, _a);
}
QT_WARNING_POP
QT_END_MOC_NAMESPACE
