<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
<context>
    <name>AppLanguage</name>
    <message>
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Sistem varsayılanı</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Şimdi yeniden başlat</translation>
    </message>
    <message>
        <source>Restart Lumrik to use %1.</source>
        <translation>%1 kullanmak için Lumrik'i yeniden başlatın.</translation>
    </message>
</context>
<context>
    <name>AutomationAccess</name>
    <message>
        <source>Allowed</source>
        <translation>İzin verildi</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Ayarları Aç</translation>
    </message>
    <message>
        <source>Grant access</source>
        <translation>Erişim ver</translation>
    </message>
    <message>
        <source>Browser access</source>
        <translation>Tarayıcı erişimi</translation>
    </message>
</context>
<context>
    <name>BrowserAutomationAccess</name>
    <message>
        <source>Lumrik can check which tab plays in %1</source>
        <translation>Lumrik, %1 içinde hangi sekmenin çaldığını görebilir</translation>
    </message>
    <message>
        <source>Allow Lumrik to check which tab plays in %1</source>
        <translation>Lumrik'in %1 içinde hangi sekmenin çaldığını görmesine izin verin</translation>
    </message>
    <message>
        <source>Blocked for %1</source>
        <translation>%1 için engellendi</translation>
    </message>
    <message>
        <source>Open Chrome, Chromium or Brave to see their status</source>
        <translation>Durumlarını görmek için Chrome, Chromium veya Brave'i açın</translation>
    </message>
</context>
<context>
    <name>LaunchAtLogin</name>
    <message>
        <source>Startup</source>
        <translation>Başlangıç</translation>
    </message>
    <message>
        <source>Launch at login</source>
        <translation>Oturum açılışında başlat</translation>
    </message>
    <message>
        <source>Open Lumrik automatically when you log in</source>
        <translation>Oturum açtığınızda Lumrik'i otomatik olarak açın</translation>
    </message>
    <message>
        <source>Waiting for your approval. Allow Lumrik in %1.</source>
        <translation>Onayınız bekleniyor. %1 içinde Lumrik'e izin verin.</translation>
    </message>
    <message>
        <source>Lumrik could not add itself to your login items. You can add it in %1.</source>
        <translation>Lumrik kendini oturum açma öğelerine ekleyemedi. %1 içinde ekleyebilirsiniz.</translation>
    </message>
    <message>
        <source>Lumrik could not remove itself from your login items. You can remove it in %1.</source>
        <translation>Lumrik kendini oturum açma öğelerinden kaldıramadı. %1 içinde kaldırabilirsiniz.</translation>
    </message>
    <message>
        <source>your desktop's Startup Applications settings</source>
        <translation>masaüstünüzün Başlangıç Uygulamaları ayarları</translation>
    </message>
    <message>
        <source>Login Items</source>
        <translation>Oturum Açma Öğeleri</translation>
    </message>
    <message>
        <source>Open Autostart Folder</source>
        <translation>Otomatik Başlatma Klasörünü Aç</translation>
    </message>
    <message>
        <source>Available in the installed app</source>
        <translation>Yüklü uygulamada kullanılabilir</translation>
    </message>
    <message>
        <source>Open Lumrik when you log in</source>
        <translation>Oturum açtığınızda Lumrik'i aç</translation>
    </message>
</context>
<context>
    <name>LumrikKeychain</name>
    <message>
        <source>Keychain operation failed (status %1).</source>
        <translation>Anahtar zinciri işlemi başarısız oldu (durum %1).</translation>
    </message>
</context>
<context>
    <name>PriceChange</name>
    <message>
        <source>up %1 percent</source>
        <translation>yüzde %1 yükseliş</translation>
    </message>
    <message>
        <source>down %1 percent</source>
        <translation>yüzde %1 düşüş</translation>
    </message>
    <message>
        <source>unchanged</source>
        <translation>değişmedi</translation>
    </message>
</context>
</TS>
