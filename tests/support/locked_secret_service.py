'''A Secret Service whose only keyring is locked and shows nothing of its items, as KeePassXC's does
while its database is locked: a search lists no item at all, except for the account "listed-locked",
whose item it shows among the locked results only. Unlocking needs a prompt this service never shows,
so nothing unlocks.

Written for the keyring tests and journeys; loaded by python-dbusmock (python3 -m dbusmock --session -t
<this file>).
'''

import dbus

BUS_NAME = 'org.freedesktop.secrets'
MAIN_OBJ = '/org/freedesktop/secrets'
MAIN_IFACE = 'org.freedesktop.Secret.Service'
SYSTEM_BUS = False

COLLECTION = '/org/freedesktop/secrets/collection/passwords'
ITEM = COLLECTION + '/1'
SESSION = '/org/freedesktop/secrets/session/1'


def load(mock, parameters):
    del parameters
    mock.AddProperties(MAIN_IFACE, {'Collections': dbus.Array([COLLECTION], signature='o')})
    mock.AddMethods(MAIN_IFACE, [
        # Plain transfer only: libsecret falls back to it when the encrypted one is refused.
        ('OpenSession', 'sv', 'vo',
         'if args[0] != "plain":\n'
         '    raise dbus.exceptions.DBusException("only plain", name="org.freedesktop.DBus.Error.NotSupported")\n'
         f'ret = (dbus.String("", variant_level=1), dbus.ObjectPath("{SESSION}"))'),
        ('SearchItems', 'a{ss}', 'aoao',
         f'listed = ["{ITEM}"] if args[0].get("account") == "listed-locked" else []\n'
         'ret = (dbus.Array([], signature="o"), dbus.Array(listed, signature="o"))'),
        ('ReadAlias', 's', 'o', f'ret = dbus.ObjectPath("{COLLECTION}" if args[0] == "default" else "/")'),
        ('Unlock', 'ao', 'aoo', 'ret = (dbus.Array([], signature="o"), dbus.ObjectPath("/"))'),
        ('Lock', 'ao', 'aoo', 'ret = (args[0], dbus.ObjectPath("/"))'),
    ])
    mock.AddObject(SESSION, 'org.freedesktop.Secret.Session', {}, [('Close', '', '', '')])
    mock.AddObject(COLLECTION, 'org.freedesktop.Secret.Collection', {
        'Items': dbus.Array([], signature='o'),
        'Label': 'Passwords',
        'Locked': True,
        'Created': dbus.UInt64(0),
        'Modified': dbus.UInt64(0),
    }, [
        ('SearchItems', 'a{ss}', 'ao', 'ret = dbus.Array([], signature="o")'),
        ('CreateItem', 'a{sv}(oayays)b', 'oo',
         'raise dbus.exceptions.DBusException("locked", name="org.freedesktop.Secret.Error.IsLocked")'),
    ])
    mock.AddObject(ITEM, 'org.freedesktop.Secret.Item', {
        'Locked': True,
        'Attributes': dbus.Dictionary({}, signature='ss'),
        'Label': 'Lumrik',
        'Created': dbus.UInt64(0),
        'Modified': dbus.UInt64(0),
    }, [
        ('GetSecret', 'o', '(oayays)',
         'raise dbus.exceptions.DBusException("locked", name="org.freedesktop.Secret.Error.IsLocked")'),
        ('Delete', '', 'o',
         'raise dbus.exceptions.DBusException("locked", name="org.freedesktop.Secret.Error.IsLocked")'),
    ])
