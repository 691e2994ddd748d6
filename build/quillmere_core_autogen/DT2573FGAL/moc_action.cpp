/****************************************************************************
** Meta object code from reading C++ file 'action.h'
**
** Created by: The Qt Meta Object Compiler version 68 (Qt 6.4.2)
**
** WARNING! All changes made in this file will be lost!
*****************************************************************************/

#include <memory>
#include "../../../window/action.h"
#include <QtCore/qmetatype.h>
#if !defined(Q_MOC_OUTPUT_REVISION)
#error "The header file 'action.h' doesn't include <QObject>."
#elif Q_MOC_OUTPUT_REVISION != 68
#error "This file was generated using the moc from 6.4.2. It"
#error "cannot be used with the include files from this version of Qt."
#error "(The moc has changed too much.)"
#endif

#ifndef Q_CONSTINIT
#define Q_CONSTINIT
#endif

// Gives TAction its run-time type information and the body of its one signal, Update.
// staticMetaObject ties the string table, the integer table and the dispatcher together and links
// them to QAction's. A call by index enters at qt_metacall, which lets QAction take its own range
// first and passes the rest to qt_static_metacall. An emission goes from Update into
// QMetaObject::activate. Both paths use local index 0 for the signal, so the tables, the switch
// and the signal body must agree on it.
QT_BEGIN_MOC_NAMESPACE
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
namespace {
struct qt_meta_stringdata_TAction_t {
    uint offsetsAndSizes[6];
    char stringdata0[8];
    char stringdata1[7];
    char stringdata2[1];
};
// Offsets count from the start of the struct, so the integer array's size is added: with 4-byte
// uints it takes 24 bytes, and "Update" lies at 24 + 8 = 32, its length 6 without the terminator.
#define QT_MOC_LITERAL(ofs, len) \
    uint(sizeof(qt_meta_stringdata_TAction_t::offsetsAndSizes) + ofs), len 
Q_CONSTINIT static const qt_meta_stringdata_TAction_t qt_meta_stringdata_TAction = {
    {
        QT_MOC_LITERAL(0, 7),  // "TAction"
        QT_MOC_LITERAL(8, 6),  // "Update"
        QT_MOC_LITERAL(15, 0)   // ""
    },
    "TAction",
    "Update",
    ""
};
#undef QT_MOC_LITERAL
} // unnamed namespace

// The header fills 14 integers, so the method row starts at 14; the row fills six, so its
// parameters start at 20. Names are indexes into the string table.
Q_CONSTINIT static const uint qt_meta_data_TAction[] = {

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
       1,    0,   20,    2, 0x06,    1 /* Public */,

 // signals: parameters
    QMetaType::Void,

       0        // eod
};

Q_CONSTINIT const QMetaObject TAction::staticMetaObject = { {
    QMetaObject::SuperData::link<QAction::staticMetaObject>(),
    qt_meta_stringdata_TAction.offsetsAndSizes,
    qt_meta_data_TAction,
    qt_static_metacall,
    nullptr,
    qt_incomplete_metaTypeArray<qt_meta_stringdata_TAction_t,
        // Q_OBJECT / Q_GADGET
        QtPrivate::TypeAndForceComplete<TAction, std::true_type>,
        // method 'Update'
        QtPrivate::TypeAndForceComplete<void, std::false_type>
    >,
    nullptr
} };

void TAction::qt_static_metacall(QObject *_o, QMetaObject::Call _c, int _id, void **_a)
{
    if (_c == QMetaObject::InvokeMetaMethod) {
        auto *_t = static_cast<TAction *>(_o);
        (void)_t;
        switch (_id) {
        case 0: _t->Update(); break;
        default: ;
        }
    } else if (_c == QMetaObject::IndexOfMethod) {
        // Answers a connect by member pointer: _a[1] points to the pointer sought, _a[0] to the
        // result, which stays untouched when nothing matches.
        int *result = reinterpret_cast<int *>(_a[0]);
        {
            using _t = void (TAction::*)();
            if (_t _q_method = &TAction::Update; *reinterpret_cast<_t *>(_a[1]) == _q_method) {
                *result = 0;
                return;
            }
        }
    }
    (void)_a;
}

const QMetaObject *TAction::metaObject() const
{
    return QObject::d_ptr->metaObject ? QObject::d_ptr->dynamicMetaObject() : &staticMetaObject;
}

void *TAction::qt_metacast(const char *_clname)
{
    if (!_clname) return nullptr;
    if (!strcmp(_clname, qt_meta_stringdata_TAction.stringdata0))
        return static_cast<void*>(this);
    return QAction::qt_metacast(_clname);
}

int TAction::qt_metacall(QMetaObject::Call _c, int _id, void **_a)
{
    // QAction subtracts its own methods from the index; a negative result means that the call was
    // dealt with there.
    _id = QAction::qt_metacall(_c, _id, _a);
    if (_id < 0)
        return _id;
    if (_c == QMetaObject::InvokeMetaMethod) {
        if (_id < 1)
            qt_static_metacall(this, _c, _id, _a);
        // Leaves the index relative to a derived class: 0 was handled here and becomes -1, while 3
        // becomes 2.
        _id -= 1;
    } else if (_c == QMetaObject::RegisterMethodArgumentMetaType) {
        if (_id < 1)
            *reinterpret_cast<QMetaType *>(_a[0]) = QMetaType();
        _id -= 1;
    }
    return _id;
}

// SIGNAL 0
void TAction::Update()
{
    // The null argument array suffices because the signal has neither parameters nor a return
    // value.
    QMetaObject::activate(this, &staticMetaObject, 0, nullptr);
}
QT_WARNING_POP
QT_END_MOC_NAMESPACE
