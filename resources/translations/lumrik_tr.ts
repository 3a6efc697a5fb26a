<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
<context>
    <name>AboutSettings</name>
    <message>
        <source>Lumrik</source>
        <translation>Lumrik</translation>
    </message>
    <message>
        <source>Puts the top of your screen to work: crypto and stock prices, a converter, your music, your clipboard, a calendar and a Files Tray.</source>
        <translation>Ekranınızın üstünü işe yarar hâle getirir: kripto ve hisse fiyatları, bir çevirici, müziğiniz, panonuz, bir takvim ve bir dosya tepsisi.</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Web sitesi</translation>
    </message>
    <message>
        <source>Tours</source>
        <translation>Turlar</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Göster</translation>
    </message>
    <message>
        <source>Welcome tour</source>
        <translation>Hoş geldiniz turu</translation>
    </message>
    <message>
        <source>Replay the introduction and permission steps.</source>
        <translation>Tanıtımı ve izin adımlarını yeniden gösterir.</translation>
    </message>
    <message>
        <source>Replay tour</source>
        <translation>Turu tekrarla</translation>
    </message>
    <message>
        <source>Notch tour</source>
        <translation>Çentik turu</translation>
    </message>
    <message>
        <source>Replay the guided tour of the notch.</source>
        <translation>Çentiğin rehberli turunu yeniden gösterir.</translation>
    </message>
    <message>
        <source>Share…</source>
        <translation>Paylaş…</translation>
    </message>
    <message>
        <source>Share your notch</source>
        <translation>Çentiğinizi paylaşın</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>Hizmet Koşulları</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Gizlilik Politikası</translation>
    </message>
    <message>
        <source>A picture of your notch to post, showing sample prices and none of your own data.</source>
        <translation>Paylaşmak için çentiğinizin bir resmi; örnek fiyatlar gösterir, kendi verilerinizden hiçbirini içermez.</translation>
    </message>
</context>
<context>
    <name>AccessoryActivity</name>
    <message>
        <source>Charging</source>
        <translation>Şarj oluyor</translation>
    </message>
</context>
<context>
    <name>AddMarketSheet</name>
    <message>
        <source>Searching…</source>
        <translation>Aranıyor…</translation>
    </message>
    <message>
        <source>Nothing matches “%1”.</source>
        <translation>“%1” ile eşleşen bir şey yok.</translation>
    </message>
    <message>
        <source>Search isn’t available right now. Try again in a moment.</source>
        <translation>Arama şu anda kullanılamıyor. Birazdan yeniden deneyin.</translation>
    </message>
</context>
<context>
    <name>AddStockSheet</name>
    <message>
        <source>Your list is full. Remove a stock to add another.</source>
        <translation>Listeniz dolu. Başka bir hisse eklemek için birini kaldırın.</translation>
    </message>
    <message>
        <source>Stocks, ETFs and indexes from markets worldwide.</source>
        <translation>Dünya genelindeki piyasalardan hisseler, ETF’ler ve endeksler.</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Aranıyor…</translation>
    </message>
    <message>
        <source>No stocks match “%1”.</source>
        <translation>“%1” ile eşleşen hisse yok.</translation>
    </message>
    <message>
        <source>Search isn’t available right now. Try again in a moment.</source>
        <translation>Arama şu anda kullanılamıyor. Birazdan yeniden deneyin.</translation>
    </message>
</context>
<context>
    <name>AlertBanner</name>
    <message>
        <source>Now %1</source>
        <translation>Şu an %1</translation>
    </message>
    <message>
        <source>Now %1.</source>
        <translation>Şu an %1.</translation>
    </message>
</context>
<context>
    <name>AlertListStatus</name>
    <message>
        <source>Again after a rise above %1</source>
        <translation>%1 üzerine çıktıktan sonra yeniden</translation>
    </message>
    <message>
        <source>Again after a dip below %1</source>
        <translation>%1 altına indikten sonra yeniden</translation>
    </message>
    <message>
        <source>Waiting: prices are shown in %1, this alert is in %2</source>
        <translation>Bekliyor: fiyatlar %1 cinsinden gösteriliyor, bu uyarı %2 cinsinden</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Duraklatıldı</translation>
    </message>
    <message>
        <source>Approximate rate · now about %1. Fires once live exchange rates load.</source>
        <translation>Yaklaşık kur · şu an yaklaşık %1. Canlı döviz kurları yüklenince tetiklenir.</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Etkin</translation>
    </message>
    <message>
        <source>Active · now %1</source>
        <translation>Etkin · şu an %1</translation>
    </message>
    <message>
        <source>%1 is already below that price.</source>
        <translation>%1 zaten bu fiyatın altında.</translation>
    </message>
    <message>
        <source>%1 is already above that price.</source>
        <translation>%1 zaten bu fiyatın üstünde.</translation>
    </message>
    <message numerus="yes">
        <source>You can keep up to %n alert(s).</source>
        <translation>
            <numerusform>En fazla %n uyarı tutabilirsiniz.</numerusform>
        </translation>
    </message>
    <message>
        <source>The alert could not be saved.</source>
        <translation>Uyarı kaydedilemedi.</translation>
    </message>
</context>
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
        <translation>%1 kullanmak için Lumrik&apos;i yeniden başlatın.</translation>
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
        <translation>Erişim izni ver</translation>
    </message>
    <message>
        <source>Browser access</source>
        <translation>Tarayıcı erişimi</translation>
    </message>
</context>
<context>
    <name>BatteryAlert</name>
    <message>
        <source>Charger disconnected</source>
        <translation>Şarj cihazı çıkarıldı</translation>
    </message>
    <message>
        <source>On battery, %1%</source>
        <translation>Pilde, %%1</translation>
    </message>
    <message>
        <source>Battery very low</source>
        <translation>Pil çok zayıf</translation>
    </message>
    <message>
        <source>Battery low</source>
        <translation>Pil zayıf</translation>
    </message>
    <message>
        <source>%1% left. Connect your charger soon</source>
        <translation>%%1 kaldı. Şarj cihazınızı yakında takın</translation>
    </message>
    <message>
        <source>Fully charged</source>
        <translation>Tamamen şarj oldu</translation>
    </message>
    <message>
        <source>You can unplug your charger</source>
        <translation>Şarj cihazınızı çıkarabilirsiniz</translation>
    </message>
</context>
<context>
    <name>BluetoothAccessory</name>
    <message>
        <source>Bluetooth device</source>
        <translation>Bluetooth aygıtı</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Bağlandı</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Bağlantı kesildi</translation>
    </message>
    <message>
        <source>Case open</source>
        <translation>Kutu açık</translation>
    </message>
</context>
<context>
    <name>BluetoothAccessoryBattery</name>
    <message>
        <source>Left</source>
        <translation>Sol</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Sağ</translation>
    </message>
    <message>
        <source>Left and right</source>
        <translation>Sol ve sağ</translation>
    </message>
    <message>
        <source>Case</source>
        <translation>Kutu</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Pil</translation>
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
        <translation>Lumrik&apos;in %1 içinde hangi sekmenin çaldığını görmesine izin verin</translation>
    </message>
    <message>
        <source>Blocked for %1</source>
        <translation>%1 için engellendi</translation>
    </message>
    <message>
        <source>Open Chrome, Chromium or Brave to see their status</source>
        <translation>Durumlarını görmek için Chrome, Chromium veya Brave&apos;i açın</translation>
    </message>
</context>
<context>
    <name>CalendarAgendaPage</name>
    <message>
        <source>No more events today</source>
        <translation>Bugün başka etkinlik yok</translation>
    </message>
    <message>
        <source>No events</source>
        <translation>Etkinlik yok</translation>
    </message>
    <message>
        <source>No timed events</source>
        <translation>Saatli etkinlik yok</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Bugün</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Katıl</translation>
    </message>
    <message>
        <source>Showing next up</source>
        <translation>Sıradaki gösteriliyor</translation>
    </message>
    <message>
        <source>Showing %1, %2</source>
        <translation>%1, %2 gösteriliyor</translation>
    </message>
    <message>
        <source>Event added</source>
        <translation>Etkinlik eklendi</translation>
    </message>
    <message>
        <source>Choose a calendar folder Lumrik can write to in Settings, then try again.</source>
        <translation>Ayarlar&apos;da Lumrik&apos;in yazabileceği bir takvim klasörü seçin ve yeniden deneyin.</translation>
    </message>
    <message>
        <source>Calendar files can’t be read in this build.</source>
        <translation>Bu sürüm takvim dosyalarını okuyamıyor.</translation>
    </message>
    <message>
        <source>Couldn’t add the event.</source>
        <translation>Etkinlik eklenemedi.</translation>
    </message>
    <message>
        <source>+%1 more</source>
        <translation>+%1 daha</translation>
    </message>
    <message>
        <source>%1 all-day</source>
        <translation>%1 tüm gün</translation>
    </message>
    <message>
        <source>Click to add an event</source>
        <translation>Etkinlik eklemek için tıklayın</translation>
    </message>
    <message>
        <source>New Event</source>
        <translation>Yeni Etkinlik</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Takvim</translation>
    </message>
    <message>
        <source>New event at %1</source>
        <translation>%1 saatinde yeni etkinlik</translation>
    </message>
    <message>
        <source>Join %1 meeting</source>
        <translation>%1 toplantısına katıl</translation>
    </message>
    <message>
        <source>today</source>
        <translation>bugün</translation>
    </message>
    <message>
        <source>has events</source>
        <translation>etkinlik var</translation>
    </message>
    <message>
        <source>Go to today</source>
        <translation>Bugüne git</translation>
    </message>
    <message>
        <source>Previous week</source>
        <translation>Önceki hafta</translation>
    </message>
    <message>
        <source>Next week</source>
        <translation>Sonraki hafta</translation>
    </message>
    <message>
        <source>Back to Next Up</source>
        <translation>Sıradakine dön</translation>
    </message>
    <message>
        <source>Open in Calendar</source>
        <translation>Takvimde aç</translation>
    </message>
    <message>
        <source>Shows the next event again</source>
        <translation>Sıradaki etkinliği yeniden gösterir</translation>
    </message>
    <message>
        <source>Shows details</source>
        <translation>Ayrıntıları gösterir</translation>
    </message>
    <message>
        <source>All day: %1</source>
        <translation>Tüm gün: %1</translation>
    </message>
</context>
<context>
    <name>CalendarEventItem</name>
    <message>
        <source>All day</source>
        <translation>Tüm gün</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Şimdi</translation>
    </message>
    <message>
        <source>in %1 min</source>
        <translation>%1 dk içinde</translation>
    </message>
    <message>
        <source>in %1 h</source>
        <translation>%1 sa içinde</translation>
    </message>
    <message>
        <source>in %1 h %2 min</source>
        <translation>%1 sa %2 dk içinde</translation>
    </message>
</context>
<context>
    <name>CalendarListLayout</name>
    <message>
        <source>Tomorrow</source>
        <translation>Yarın</translation>
    </message>
</context>
<context>
    <name>CalendarMeetingLink</name>
    <message>
        <source>Didn’t open: xdg-open is missing. Install xdg-utils</source>
        <translation>Açılmadı: xdg-open eksik. xdg-utils paketini kurun</translation>
    </message>
    <message>
        <source>Didn’t open: choose a default web browser in your desktop’s settings</source>
        <translation>Açılmadı: masaüstü ayarlarınızdan varsayılan bir web tarayıcısı seçin</translation>
    </message>
    <message>
        <source>Didn’t open: the meeting app didn’t start. Check that it is installed</source>
        <translation>Açılmadı: toplantı uygulaması başlamadı. Yüklü olup olmadığını denetleyin</translation>
    </message>
</context>
<context>
    <name>CalendarMeetingReminder</name>
    <message>
        <source>Starting now</source>
        <translation>Şimdi başlıyor</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Katıl</translation>
    </message>
    <message>
        <source>The meeting didn’t open</source>
        <translation>Toplantı açılmadı</translation>
    </message>
</context>
<context>
    <name>CalendarNewEvent</name>
    <message>
        <source>New Event</source>
        <translation>Yeni Etkinlik</translation>
    </message>
</context>
<context>
    <name>CalendarNewEventComposer</name>
    <message>
        <source>Event title</source>
        <translation>Etkinlik başlığı</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>New Event</source>
        <translation>Yeni Etkinlik</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Vazgeç</translation>
    </message>
    <message>
        <source>15 minutes earlier</source>
        <translation>15 dakika önce</translation>
    </message>
    <message>
        <source>15 minutes later</source>
        <translation>15 dakika sonra</translation>
    </message>
    <message>
        <source>Adds the event to your default calendar</source>
        <translation>Etkinliği varsayılan takviminize ekler</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Saat</translation>
    </message>
</context>
<context>
    <name>CalendarNotchView</name>
    <message>
        <source>Calendar folders can’t be read</source>
        <translation>Takvim klasörleri okunamıyor</translation>
    </message>
    <message>
        <source>Calendar isn’t available</source>
        <translation>Takvim kullanılamıyor</translation>
    </message>
    <message>
        <source>See your day in the notch</source>
        <translation>Gününüzü çentikte görün</translation>
    </message>
    <message>
        <source>None of the chosen folders can be read. Choose them again in Settings › Calendar.</source>
        <translation>Seçilen klasörlerin hiçbiri okunamıyor. Ayarlar › Takvim bölümünden yeniden seçin.</translation>
    </message>
    <message>
        <source>Your next meeting with a Join button, at a glance. Choose the folders your calendars sync to; events stay on this computer.</source>
        <translation>Sıradaki toplantınız ve Katıl düğmesi bir bakışta. Takvimlerinizin eşitlendiği klasörleri seçin; etkinlikler bu bilgisayarda kalır.</translation>
    </message>
    <message>
        <source>Choose Calendar Folders</source>
        <translation>Takvim Klasörlerini Seç</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Ayarları Aç</translation>
    </message>
</context>
<context>
    <name>CalendarRange</name>
    <message>
        <source>Today</source>
        <translation>Bugün</translation>
    </message>
    <message>
        <source>Today and tomorrow</source>
        <translation>Bugün ve yarın</translation>
    </message>
</context>
<context>
    <name>CalendarService</name>
    <message>
        <source>New Event</source>
        <translation>Yeni Etkinlik</translation>
    </message>
</context>
<context>
    <name>CalendarSettings</name>
    <message>
        <source>Choose the folders your calendars sync to, to show your events in the notch</source>
        <translation>Etkinliklerinizi çentikte görmek için takvimlerinizin eşitlendiği klasörleri seçin</translation>
    </message>
    <message>
        <source>None of the chosen folders can be read</source>
        <translation>Seçilen klasörlerin hiçbiri okunamıyor</translation>
    </message>
    <message>
        <source>New Events and Invitations</source>
        <translation>Yeni Etkinlikler ve Davetler</translation>
    </message>
    <message>
        <source>Invitations that one of your addresses declined are hidden.</source>
        <translation>Adreslerinizden birinin reddettiği davetler gizlenir.</translation>
    </message>
    <message>
        <source>Add new events to</source>
        <translation>Yeni etkinliklerin ekleneceği yer</translation>
    </message>
    <message>
        <source>The calendar the notch&apos;s composer writes into</source>
        <translation>Çentiğin düzenleyicisinin yazdığı takvim</translation>
    </message>
    <message>
        <source>Your addresses</source>
        <translation>Adresleriniz</translation>
    </message>
    <message>
        <source>you@example.com, …</source>
        <translation>siz@example.com, …</translation>
    </message>
    <message>
        <source>Mail addresses that invitations are sent to, separated by commas</source>
        <translation>Davetlerin gönderildiği e-posta adresleri, virgülle ayrılmış</translation>
    </message>
    <message>
        <source>Notch</source>
        <translation>Çentik</translation>
    </message>
    <message>
        <source>Events come from every chosen folder. Declined invitations are hidden.</source>
        <translation>Etkinlikler seçilen her klasörden gelir. Reddedilen davetler gizlenir.</translation>
    </message>
    <message>
        <source>Show events for</source>
        <translation>Etkinlikleri göster</translation>
    </message>
    <message>
        <source>Tomorrow’s events appear under today’s</source>
        <translation>Yarının etkinlikleri bugününkülerin altında görünür</translation>
    </message>
    <message>
        <source>Meetings</source>
        <translation>Toplantılar</translation>
    </message>
    <message>
        <source>Zoom, Microsoft Teams and Webex open in their apps when installed, otherwise in your browser. Google Meet always opens in the browser.</source>
        <translation>Zoom, Microsoft Teams ve Webex yüklüyse kendi uygulamalarında, değilse tarayıcınızda açılır. Google Meet her zaman tarayıcıda açılır.</translation>
    </message>
    <message>
        <source>Meeting reminders</source>
        <translation>Toplantı hatırlatıcıları</translation>
    </message>
    <message>
        <source>A banner under the notch 5 minutes before a video call, and as it starts, with a Join button</source>
        <translation>Görüntülü aramadan 5 dakika önce ve başlarken çentiğin altında Katıl düğmeli bir afiş</translation>
    </message>
    <message>
        <source>Open meetings in their apps</source>
        <translation>Toplantıları uygulamalarında aç</translation>
    </message>
    <message>
        <source>Join opens the meeting app instead of the browser</source>
        <translation>Katıl, tarayıcı yerine toplantı uygulamasını açar</translation>
    </message>
    <message>
        <source>Getting the most out of it</source>
        <translation>En iyi şekilde yararlanın</translation>
    </message>
    <message>
        <source>Lumrik reads calendar folders on this computer, so any account synced into one shows up: Google, Microsoft Exchange and Outlook.com, iCloud, Yahoo, Nextcloud and other CalDAV servers, and subscribed calendars. Set up vdirsyncer (or another CalDAV sync tool) to sync an account into a folder, then add that folder above.</source>
        <translation>Lumrik bu bilgisayardaki takvim klasörlerini okur; bu yüzden bunlardan birine eşitlenen her hesap görünür: Google, Microsoft Exchange ve Outlook.com, iCloud, Yahoo, Nextcloud ve diğer CalDAV sunucuları ile abone olunan takvimler. Bir hesabı bir klasöre eşitlemek için vdirsyncer&apos;ı (veya başka bir CalDAV eşitleme aracını) kurun, ardından o klasörü yukarıda ekleyin.</translation>
    </message>
    <message>
        <source>Connect your accounts</source>
        <translation>Hesaplarınızı bağlayın</translation>
    </message>
    <message>
        <source>Sync Google, Outlook or other accounts into a calendar folder</source>
        <translation>Google, Outlook veya diğer hesapları bir takvim klasörüne eşitleyin</translation>
    </message>
    <message>
        <source>Supported meeting links</source>
        <translation>Desteklenen toplantı bağlantıları</translation>
    </message>
    <message>
        <source>Zoom, Google Meet, Microsoft Teams, Webex and FaceTime, found in an event’s link, location or notes</source>
        <translation>Zoom, Google Meet, Microsoft Teams, Webex ve FaceTime; bir etkinliğin bağlantısında, konumunda veya notlarında bulunur</translation>
    </message>
    <message>
        <source>Choose a Calendar Folder</source>
        <translation>Bir Takvim Klasörü Seçin</translation>
    </message>
    <message>
        <source>Add Folder…</source>
        <translation>Klasör Ekle…</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>Erişim</translation>
    </message>
    <message>
        <source>Lumrik reads the .ics files in these folders (the vdir layout that vdirsyncer and khal use) to show your events in the notch. They are never sent anywhere.</source>
        <translation>Lumrik, etkinliklerinizi çentikte göstermek için bu klasörlerdeki .ics dosyalarını (vdirsyncer ve khal&apos;ın kullandığı vdir düzeni) okur. Hiçbir yere gönderilmezler.</translation>
    </message>
    <message>
        <source>Calendar folders</source>
        <translation>Takvim klasörleri</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>Found on this computer: %1</source>
        <translation>Bu bilgisayarda bulundu: %1</translation>
    </message>
    <message>
        <source>First writable calendar</source>
        <translation>İlk yazılabilir takvim</translation>
    </message>
    <message numerus="yes">
        <source>Reading %n folder(s)</source>
        <translation>
            <numerusform>%n klasör okunuyor</numerusform>
        </translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>%1 klasörünü kaldır</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>%1 klasörünü ekle</translation>
    </message>
</context>
<context>
    <name>ClipboardAction</name>
    <message>
        <source>Add to Calendar</source>
        <translation>Takvime Ekle</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Çevir</translation>
    </message>
    <message>
        <source>Summarize</source>
        <translation>Özetle</translation>
    </message>
    <message>
        <source>Copy Text</source>
        <translation>Metni Kopyala</translation>
    </message>
    <message>
        <source>Tidy</source>
        <translation>Düzenle</translation>
    </message>
</context>
<context>
    <name>ClipboardEventDraft</name>
    <message>
        <source>New Event</source>
        <translation>Yeni Etkinlik</translation>
    </message>
    <message>
        <source>%1, all day</source>
        <translation>%1, tüm gün</translation>
    </message>
</context>
<context>
    <name>ClipboardHistory</name>
    <message>
        <source>Not copied</source>
        <translation>Kopyalanmadı</translation>
    </message>
    <message>
        <source>The desktop did not let Lumrik take the clipboard. Try the copy again.</source>
        <translation>Masaüstü panoyu Lumrik&apos;e bırakmadı. Yeniden kopyalayın.</translation>
    </message>
</context>
<context>
    <name>ClipboardItem</name>
    <message>
        <source>now</source>
        <translation>şimdi</translation>
    </message>
    <message>
        <source>%1m</source>
        <translation>%1 dk</translation>
    </message>
    <message>
        <source>%1h</source>
        <translation>%1 sa</translation>
    </message>
    <message>
        <source>%1d</source>
        <translation>%1 g</translation>
    </message>
    <message>
        <source>Image %1 × %2</source>
        <translation>Görüntü %1 × %2</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Görüntü</translation>
    </message>
    <message>
        <source>%1 + %2 more</source>
        <translation>%1 + %2 tane daha</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Dosyalar</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Renk</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Metin</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Bağlantı</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Klasör</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Dosya</translation>
    </message>
    <message>
        <source>Secure web link</source>
        <translation>Güvenli web bağlantısı</translation>
    </message>
    <message>
        <source>Web link</source>
        <translation>Web bağlantısı</translation>
    </message>
    <message>
        <source>in %1</source>
        <translation>%1 içinde</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 ve %2 tane daha</translation>
    </message>
    <message>
        <source>Long text</source>
        <translation>Uzun metin</translation>
    </message>
    <message numerus="yes">
        <source>%n Item(s)</source>
        <translation>
            <numerusform>%n Öge</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln character(s)</source>
        <translation>
            <numerusform>%Ln karakter</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClipboardNotchView</name>
    <message>
        <source>Copied</source>
        <translation>Kopyalandı</translation>
    </message>
    <message>
        <source>Reading Text…</source>
        <translation>Metin Okunuyor…</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Dosyalar</translation>
    </message>
    <message>
        <source>Reads the text in this image on this computer and copies it</source>
        <translation>Bu görseldeki metni bu bilgisayarda okur ve kopyalar</translation>
    </message>
</context>
<context>
    <name>ClipboardResultPanel</name>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopyala</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Vazgeç</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Ayarları Aç</translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Özet</translation>
    </message>
    <message>
        <source>Text in Image</source>
        <translation>Görüntüdeki Metin</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Kopyalandı</translation>
    </message>
    <message>
        <source>New Event</source>
        <translation>Yeni Etkinlik</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Etkinlik</translation>
    </message>
    <message>
        <source>Added to Calendar</source>
        <translation>Takvime Eklendi</translation>
    </message>
    <message>
        <source>Suggestion</source>
        <translation>Öneri</translation>
    </message>
</context>
<context>
    <name>ClipboardSuggestions</name>
    <message>
        <source>This language can’t be translated on this computer.</source>
        <translation>Bu dil bu bilgisayarda çevrilemiyor.</translation>
    </message>
    <message>
        <source>Couldn’t translate this text.</source>
        <translation>Bu metin çevrilemedi.</translation>
    </message>
    <message>
        <source>No text found in this image.</source>
        <translation>Bu görüntüde metin bulunamadı.</translation>
    </message>
    <message>
        <source>Allow Lumrik to use your calendars, then try again.</source>
        <translation>Lumrik&apos;in takvimlerinizi kullanmasına izin verin ve yeniden deneyin.</translation>
    </message>
    <message>
        <source>No calendar folder to add events to.</source>
        <translation>Etkinlik eklenecek takvim klasörü yok.</translation>
    </message>
    <message>
        <source>Couldn’t add the event.</source>
        <translation>Etkinlik eklenemedi.</translation>
    </message>
    <message>
        <source>Tidy</source>
        <translation>Düzenle</translation>
    </message>
    <message>
        <source>Add “%1” to Calendar?</source>
        <translation>“%1” takvime eklensin mi?</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>Translate from %1?</source>
        <translation>%1 dilinden çevrilsin mi?</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Çevir</translation>
    </message>
    <message>
        <source>Tidy this JSON?</source>
        <translation>Bu JSON düzenlensin mi?</translation>
    </message>
    <message>
        <source>Copies it neatly indented</source>
        <translation>Düzgün girintiyle kopyalar</translation>
    </message>
    <message>
        <source>Clean this link?</source>
        <translation>Bu bağlantı temizlensin mi?</translation>
    </message>
    <message>
        <source>Copies it without tracking</source>
        <translation>İzleme olmadan kopyalar</translation>
    </message>
    <message>
        <source>Couldn’t read this image.</source>
        <translation>Bu görüntü okunamadı.</translation>
    </message>
</context>
<context>
    <name>ClipboardTranslator</name>
    <message>
        <source>Install the package %1 to translate %2 into %3.</source>
        <translation>%2 dilini %3 diline çevirmek için %1 paketini kurun.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1: the option “%2” needs a value</source>
        <translation>%1: “%2” seçeneği bir değer gerektirir</translation>
    </message>
    <message>
        <source>%1: unknown option “%2” (see “%1 --help”)</source>
        <translation>%1: bilinmeyen seçenek “%2” (bkz. “%1 --help”)</translation>
    </message>
    <message>
        <source>%1: “%2” and “%3” cannot be used together</source>
        <translation>%1: “%2” ve “%3” birlikte kullanılamaz</translation>
    </message>
    <message>
        <source>Open or close the notch of the display under the pointer (starts Lumrik when it is not running)</source>
        <translation>İşaretçinin altındaki ekranın çentiğini aç veya kapat (çalışmıyorsa Lumrik&apos;i başlatır)</translation>
    </message>
    <message>
        <source>Show the settings window</source>
        <translation>Ayarlar penceresini göster</translation>
    </message>
    <message>
        <source>Quit the running Lumrik</source>
        <translation>Çalışan Lumrik&apos;ten çık</translation>
    </message>
    <message>
        <source>Also print the launch steps and other detail</source>
        <translation>Başlatma adımlarını ve diğer ayrıntıları da yazdır</translation>
    </message>
    <message>
        <source>Show this help and exit</source>
        <translation>Bu yardımı göster ve çık</translation>
    </message>
    <message>
        <source>Show the version and exit</source>
        <translation>Sürümü göster ve çık</translation>
    </message>
    <message>
        <source>Usage: %1 [OPTION]</source>
        <translation>Kullanım: %1 [SEÇENEK]</translation>
    </message>
    <message>
        <source>A notch at the top of every display: prices, music, files and quick tools.</source>
        <translation>Her ekranın üstünde bir çentik: fiyatlar, müzik, dosyalar ve hızlı araçlar.</translation>
    </message>
    <message>
        <source>Started again while it runs, Lumrik hands the request to the running copy and ends.</source>
        <translation>Çalışırken yeniden başlatılırsa Lumrik isteği çalışan kopyaya iletir ve kapanır.</translation>
    </message>
    <message>
        <source>Quit All &amp; Sleep, as its shortcut does while the shortcut is on</source>
        <translation>Kısayol açıkken, kısayolunun yaptığı gibi Tümünü Kapat ve Uyut</translation>
    </message>
    <message>
        <source>Turn Keep Awake on or off, as its shortcut does while the shortcut is on</source>
        <translation>Kısayol açıkken, kısayolunun yaptığı gibi Uyanık Tut&apos;u aç veya kapat</translation>
    </message>
    <message>
        <source>Pick a color from the screen, as the color picker’s shortcut does while the shortcut is on</source>
        <translation>Kısayol açıkken, renk seçicinin kısayolunun yaptığı gibi ekrandan renk seç</translation>
    </message>
    <message>
        <source>%1: cannot start without a display (DISPLAY is not set)</source>
        <translation>%1: ekran olmadan başlatılamaz (DISPLAY ayarlı değil)</translation>
    </message>
    <message>
        <source>%1: cannot start without a display (the X11 display “%2” cannot be opened)</source>
        <translation>%1: ekran olmadan başlatılamaz (“%2” X11 ekranı açılamıyor)</translation>
    </message>
    <message>
        <source>%1: Lumrik is not running</source>
        <translation>%1: Lumrik çalışmıyor</translation>
    </message>
    <message>
        <source>%1: cannot start without a display</source>
        <translation>%1: ekran olmadan başlatılamaz</translation>
    </message>
    <message>
        <source>%1: there is no session bus to reach a running Lumrik on</source>
        <translation>%1: çalışan bir Lumrik&apos;e ulaşacak oturum veri yolu yok</translation>
    </message>
</context>
<context>
    <name>CompactColorPeekView</name>
    <message>
        <source>Copied</source>
        <translation>Kopyalandı</translation>
    </message>
</context>
<context>
    <name>CompactFileDropChooser</name>
    <message>
        <source>Release over the card to keep it</source>
        <translation>Saklamak için kartın üzerinde bırakın</translation>
    </message>
    <message>
        <source>1 file in Files Tray</source>
        <translation>Dosya Tepsisi&apos;nde 1 dosya</translation>
    </message>
    <message numerus="yes">
        <source>%n files in Files Tray</source>
        <translation>
            <numerusform>Dosya Tepsisi&apos;nde %n dosya</numerusform>
        </translation>
    </message>
    <message>
        <source>1 file · release over the card to keep</source>
        <translation>1 dosya · saklamak için kartın üzerinde bırakın</translation>
    </message>
    <message numerus="yes">
        <source>%n files · release over the card to keep</source>
        <translation>
            <numerusform>%n dosya · saklamak için kartın üzerinde bırakın</numerusform>
        </translation>
    </message>
    <message>
        <source>Files Tray</source>
        <translation>Dosya Tepsisi</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Eklendi</translation>
    </message>
    <message numerus="yes">
        <source>%n saved</source>
        <translation>
            <numerusform>%n kayıtlı</numerusform>
        </translation>
    </message>
    <message>
        <source>Keep for later</source>
        <translation>Sonrası için sakla</translation>
    </message>
</context>
<context>
    <name>ConverterPage</name>
    <message>
        <source>Loading prices…</source>
        <translation>Fiyatlar yükleniyor…</translation>
    </message>
    <message>
        <source>Price unavailable</source>
        <translation>Fiyat kullanılamıyor</translation>
    </message>
    <message>
        <source>Rates unavailable</source>
        <translation>Kurlar kullanılamıyor</translation>
    </message>
</context>
<context>
    <name>ConverterViewModel</name>
    <message>
        <source>US Dollar</source>
        <translation>ABD Doları</translation>
    </message>
    <message>
        <source>Euro</source>
        <translation>Euro</translation>
    </message>
    <message>
        <source>British Pound</source>
        <translation>İngiliz Sterlini</translation>
    </message>
    <message>
        <source>Japanese Yen</source>
        <translation>Japon Yeni</translation>
    </message>
    <message>
        <source>Canadian Dollar</source>
        <translation>Kanada Doları</translation>
    </message>
    <message>
        <source>Australian Dollar</source>
        <translation>Avustralya Doları</translation>
    </message>
    <message>
        <source>Swiss Franc</source>
        <translation>İsviçre Frangı</translation>
    </message>
    <message>
        <source>Chinese Yuan</source>
        <translation>Çin Yuanı</translation>
    </message>
    <message>
        <source>Turkish Lira</source>
        <translation>Türk Lirası</translation>
    </message>
    <message>
        <source>South Korean Won</source>
        <translation>Güney Kore Wonu</translation>
    </message>
    <message>
        <source>Brazilian Real</source>
        <translation>Brezilya Reali</translation>
    </message>
    <message>
        <source>Indian Rupee</source>
        <translation>Hindistan Rupisi</translation>
    </message>
    <message>
        <source>Mexican Peso</source>
        <translation>Meksika Pesosu</translation>
    </message>
    <message>
        <source>Singapore Dollar</source>
        <translation>Singapur Doları</translation>
    </message>
    <message>
        <source>Hong Kong Dollar</source>
        <translation>Hong Kong Doları</translation>
    </message>
    <message>
        <source>Approximate exchange rates</source>
        <translation>Yaklaşık döviz kurları</translation>
    </message>
    <message>
        <source>Rates of %1</source>
        <translation>%1 tarihli kurlar</translation>
    </message>
</context>
<context>
    <name>CrashReporter</name>
    <message>
        <source>Lumrik quit unexpectedly</source>
        <translation>Lumrik beklenmedik şekilde kapandı</translation>
    </message>
    <message>
        <source>Send the crash report to help fix it?</source>
        <translation>Sorunun giderilmesine yardımcı olmak için çökme raporu gönderilsin mi?</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Gönder</translation>
    </message>
</context>
<context>
    <name>CryptoDayFigures</name>
    <message>
        <source>Vol</source>
        <translation>Hacim</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Yüksek</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Düşük</translation>
    </message>
</context>
<context>
    <name>CryptoHeroBand</name>
    <message>
        <source>Loading chart</source>
        <translation>Grafik yükleniyor</translation>
    </message>
</context>
<context>
    <name>CryptoHeroPrice</name>
    <message>
        <source>%1%</source>
        <translation>%%1</translation>
    </message>
</context>
<context>
    <name>CryptoPriceStore</name>
    <message>
        <source>Lumrik will keep trying.</source>
        <translation>Lumrik denemeye devam edecek.</translation>
    </message>
    <message>
        <source>Prices are offline</source>
        <translation>Fiyatlar çevrimdışı</translation>
    </message>
</context>
<context>
    <name>CryptoViewModel</name>
    <message>
        <source>Chart is offline</source>
        <translation>Grafik çevrimdışı</translation>
    </message>
</context>
<context>
    <name>DesktopShortcut</name>
    <message>
        <source>Lumrik: open or close the notch</source>
        <translation>Lumrik: çentiği aç veya kapat</translation>
    </message>
    <message>
        <source>Open or close the notch of the display under the pointer</source>
        <translation>İşaretçinin altındaki ekranın çentiğini aç veya kapat</translation>
    </message>
    <message>
        <source>Quit every open app, then sleep or lock as set</source>
        <translation>Tüm açık uygulamaları kapat, ardından ayara göre uyut veya kilitle</translation>
    </message>
    <message>
        <source>Lumrik: Quit All &amp; Sleep</source>
        <translation>Lumrik: Tümünü Kapat ve Uyut</translation>
    </message>
    <message>
        <source>Turn Keep Awake on or off</source>
        <translation>Uyanık Tut&apos;u aç veya kapat</translation>
    </message>
    <message>
        <source>Lumrik: Keep Awake on or off</source>
        <translation>Lumrik: Uyanık Tut aç veya kapat</translation>
    </message>
    <message>
        <source>Pick a color from the screen</source>
        <translation>Ekrandan renk seç</translation>
    </message>
    <message>
        <source>Lumrik: pick a color</source>
        <translation>Lumrik: renk seç</translation>
    </message>
</context>
<context>
    <name>DownloadBatch</name>
    <message>
        <source>%1 downloaded</source>
        <translation>%1 indirildi</translation>
    </message>
    <message numerus="yes">
        <source>%n files downloaded</source>
        <translation>
            <numerusform>%n dosya indirildi</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DownloadNotifier</name>
    <message>
        <source>Copied · Paste with Ctrl+V</source>
        <translation>Kopyalandı · Ctrl+V ile yapıştırın</translation>
    </message>
    <message>
        <source>Add to Tray</source>
        <translation>Tepsiye Ekle</translation>
    </message>
    <message>
        <source>Add All to Tray</source>
        <translation>Tümünü Tepsiye Ekle</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Klasörde Göster</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopyala</translation>
    </message>
</context>
<context>
    <name>FaceAnalysisModule</name>
    <message>
        <source>The face analysis module is missing or damaged (%1)</source>
        <translation>Yüz analizi modülü eksik veya bozuk (%1)</translation>
    </message>
</context>
<context>
    <name>FaceAnalyzer</name>
    <message>
        <source>The face landmark model is missing or damaged (%1)</source>
        <translation>Yüz işaret noktası modeli eksik veya bozuk (%1)</translation>
    </message>
</context>
<context>
    <name>FaceDescriptorNetwork</name>
    <message>
        <source>Face Unlock is not in this build</source>
        <translation>Yüzle kilit açma bu sürümde yok</translation>
    </message>
    <message>
        <source>The face recognition model is not installed (%1)</source>
        <translation>Yüz tanıma modeli yüklü değil (%1)</translation>
    </message>
    <message>
        <source>The face recognition model is damaged (%1)</source>
        <translation>Yüz tanıma modeli bozuk (%1)</translation>
    </message>
</context>
<context>
    <name>FaceUnlockCameraHint</name>
    <message>
        <source>Set up Face Unlock for this camera</source>
        <translation>Bu kamera için Yüz Tanıma Kilidi’ni ayarlayın</translation>
    </message>
    <message>
        <source>Your face isn’t set up with “%1” yet</source>
        <translation>Yüzünüz henüz “%1” ile ayarlanmadı</translation>
    </message>
    <message>
        <source>Set Up</source>
        <translation>Ayarla</translation>
    </message>
</context>
<context>
    <name>FaceUnlockOwnerCheck</name>
    <message>
        <source>That is not the login password of this account.</source>
        <translation>Bu, bu hesabın oturum açma parolası değil.</translation>
    </message>
    <message>
        <source>Your password could not be checked. Try again later.</source>
        <translation>Parolanız denetlenemedi. Daha sonra yeniden deneyin.</translation>
    </message>
</context>
<context>
    <name>FaceUnlockSettingsTexts</name>
    <message>
        <source>Your account can’t open the camera (it usually needs the video group)</source>
        <translation>Hesabınız kamerayı açamıyor (genellikle video grubunda olması gerekir)</translation>
    </message>
    <message>
        <source>Not available in this version of Lumrik</source>
        <translation>Lumrik&apos;in bu sürümünde kullanılamaz</translation>
    </message>
    <message>
        <source>Set up your face below</source>
        <translation>Yüzünüzü aşağıda kaydedin</translation>
    </message>
    <message>
        <source>Set up your face for “%1”</source>
        <translation>Yüzünüzü “%1” için kaydedin</translation>
    </message>
    <message>
        <source>Ready to turn on</source>
        <translation>Açılmaya hazır</translation>
    </message>
    <message>
        <source>On. Look at the camera when you come back and blink once</source>
        <translation>Açık. Döndüğünüzde kameraya bakın ve bir kez göz kırpın</translation>
    </message>
    <message>
        <source>On. Turn on Start automatically so it looks when you come back</source>
        <translation>Açık. Döndüğünüzde bakması için Otomatik başlat&apos;ı açın</translation>
    </message>
    <message>
        <source>Looks only when Start automatically is on</source>
        <translation>Yalnızca Otomatik başlat açıkken bakar</translation>
    </message>
    <message>
        <source>Look at the camera to unlock</source>
        <translation>Kilidi açmak için kameraya bakın</translation>
    </message>
    <message>
        <source>Set up for %1</source>
        <translation>%1 için ayarlandı</translation>
    </message>
    <message>
        <source>Set up</source>
        <translation>Ayarlandı</translation>
    </message>
    <message>
        <source>Takes a few seconds: look at the camera and move your head in a circle</source>
        <translation>Birkaç saniye sürer: kameraya bakın ve başınızı bir daire çizecek şekilde hareket ettirin</translation>
    </message>
    <message>
        <source>Face Unlock is a convenience, weaker than your password. It uses an ordinary camera: a photo or video of you, or someone who looks a lot like you, could unlock your session. Your face template is kept in your keyring, where any program you run can read it. No password is kept: setting up a face asks for your login password once, and the system checks it. While the screen is locked the camera looks for a few seconds at a time, never more than 20 seconds per lock or two minutes per hour, and no frame is ever saved.</source>
        <translation>Yüz Tanıma Kilidi bir kolaylıktır ve parolanızdan daha zayıftır. Sıradan bir kamera kullanır: sizin bir fotoğrafınız veya videonuz ya da size çok benzeyen biri oturumunuzun kilidini açabilir. Yüz şablonunuz anahtarlığınızda tutulur ve çalıştırdığınız her program onu okuyabilir. Hiçbir parola tutulmaz: bir yüz kaydederken oturum açma parolanız bir kez istenir ve sistem onu denetler. Ekran kilitliyken kamera her seferinde birkaç saniye bakar; kilit başına 20 saniyeyi veya saat başına iki dakikayı asla aşmaz ve hiçbir kare kaydedilmez.</translation>
    </message>
    <message>
        <source>On. Double-tap Ctrl at the lock screen</source>
        <translation>Açık. Kilit ekranında Ctrl tuşuna hızlıca iki kez basın</translation>
    </message>
    <message>
        <source>Double-tap Ctrl at the lock screen to unlock</source>
        <translation>Kilidi açmak için kilit ekranında Ctrl tuşuna hızlıca iki kez basın</translation>
    </message>
    <message>
        <source>Look at the camera to unlock, or double-tap Ctrl</source>
        <translation>Kilidi açmak için kameraya bakın veya Ctrl tuşuna hızlıca iki kez basın</translation>
    </message>
    <message>
        <source>Unavailable: %1</source>
        <translation>Kullanılamıyor: %1</translation>
    </message>
    <message>
        <source>Set up your face again: Face Unlock now tells faces apart another way</source>
        <translation>Yüzünüzü yeniden ayarlayın: Yüzle kilit açma yüzleri artık başka bir yolla ayırt ediyor</translation>
    </message>
    <message>
        <source>Made by an older version of Face Unlock: set it up again</source>
        <translation>Yüzle kilit açmanın eski bir sürümüyle yapıldı: yeniden ayarlayın</translation>
    </message>
    <message>
        <source>Your face is set up, but your keyring is locked, so Face Unlock can’t read it. Unlock the keyring, or log out and in again</source>
        <translation>Yüzünüz kayıtlı, ancak anahtarlığınız kilitli olduğundan Yüzle kilit açma onu okuyamıyor. Anahtarlığın kilidini açın ya da oturumu kapatıp yeniden açın</translation>
    </message>
    <message>
        <source>Face Unlock can’t read your face: no keyring answers. Log out and in again, or check that your desktop’s keyring runs</source>
        <translation>Yüzle kilit açma yüzünüzü okuyamıyor: yanıt veren bir anahtarlık yok. Oturumu kapatıp yeniden açın ya da masaüstünüzün anahtarlığının çalıştığını denetleyin</translation>
    </message>
    <message>
        <source>Set up, in your keyring, which is locked</source>
        <translation>Kayıtlı, kilitli anahtarlığınızda</translation>
    </message>
    <message>
        <source>With “Start automatically when you return” off, it only looks when you double-tap Ctrl.</source>
        <translation>“Döndüğünüzde otomatik başlat” kapalıyken yalnızca Ctrl tuşuna iki kez bastığınızda bakar.</translation>
    </message>
    <message>
        <source>With “Start automatically when you return” off, it does not look while the screen is locked.</source>
        <translation>“Döndüğünüzde otomatik başlat” kapalıyken ekran kilitliyken bakmaz.</translation>
    </message>
</context>
<context>
    <name>FaceUnlockTexts</name>
    <message>
        <source>“%1” isn’t connected. Connect it, or choose Automatic under Camera in Settings.</source>
        <translation>“%1” bağlı değil. Bağlayın veya Ayarlar&apos;da Kamera altında Otomatik&apos;i seçin.</translation>
    </message>
    <message>
        <source>“%1” isn’t connected</source>
        <translation>“%1” bağlı değil</translation>
    </message>
    <message>
        <source>No camera available</source>
        <translation>Kullanılabilir kamera yok</translation>
    </message>
    <message>
        <source>Starting the camera…</source>
        <translation>Kamera başlatılıyor…</translation>
    </message>
    <message>
        <source>Face Unlock knows your face. Blink once when you come back to the lock screen.</source>
        <translation>Yüz Tanıma Kilidi yüzünüzü tanıyor. Kilit ekranına döndüğünüzde bir kez göz kırpın.</translation>
    </message>
    <message>
        <source>Center your face in the circle.</source>
        <translation>Yüzünüzü dairenin ortasına getirin.</translation>
    </message>
    <message>
        <source>Move a little closer.</source>
        <translation>Biraz daha yaklaşın.</translation>
    </message>
    <message>
        <source>Make sure only your face is in view.</source>
        <translation>Görüntüde yalnızca yüzünüzün olduğundan emin olun.</translation>
    </message>
    <message>
        <source>Look straight at the camera.</source>
        <translation>Doğrudan kameraya bakın.</translation>
    </message>
    <message>
        <source>Move your head slowly to complete the circle.</source>
        <translation>Daireyi tamamlamak için başınızı yavaşça hareket ettirin.</translation>
    </message>
    <message>
        <source>Keep going. Fill in the rest of the circle.</source>
        <translation>Devam edin. Dairenin geri kalanını doldurun.</translation>
    </message>
    <message>
        <source>Got it.</source>
        <translation>Tamamlandı.</translation>
    </message>
</context>
<context>
    <name>FaceUnlockVault</name>
    <message>
        <source>Setting up your face needs your login password.</source>
        <translation>Yüzünüzü kaydetmek için oturum açma parolanız gerekir.</translation>
    </message>
    <message>
        <source>Could not save to the keyring.</source>
        <translation>Anahtarlığa kaydedilemedi.</translation>
    </message>
</context>
<context>
    <name>FeedbackController</name>
    <message numerus="yes">
        <source>You just sent feedback. Try again in %n seconds.</source>
        <translation>
            <numerusform>Az önce geri bildirim gönderdiniz. %n saniye sonra yeniden deneyin.</numerusform>
        </translation>
    </message>
    <message>
        <source>Too many messages for now. Your message is kept; try again in a few minutes.</source>
        <translation>Şu an çok fazla mesaj var. Mesajınız saklandı; birkaç dakika sonra yeniden deneyin.</translation>
    </message>
    <message>
        <source>The message couldn’t be accepted. Try shortening it or switching off diagnostics.</source>
        <translation>Mesaj kabul edilemedi. Kısaltmayı veya tanılama bilgilerini kapatmayı deneyin.</translation>
    </message>
    <message>
        <source>Couldn’t send right now. Your message is kept; try again in a moment.</source>
        <translation>Şu anda gönderilemedi. Mesajınız saklandı; birazdan yeniden deneyin.</translation>
    </message>
    <message>
        <source>You seem to be offline. Your message is kept; try again when you’re connected.</source>
        <translation>Çevrimdışı görünüyorsunuz. Mesajınız saklandı; bağlandığınızda yeniden deneyin.</translation>
    </message>
</context>
<context>
    <name>FeedbackDiagnosticsCard</name>
    <message>
        <source>, notch %1×%2</source>
        <translation>, çentik %1×%2</translation>
    </message>
    <message>
        <source>, built-in</source>
        <translation>, yerleşik</translation>
    </message>
    <message>
        <source>asked</source>
        <translation>soruldu</translation>
    </message>
    <message>
        <source>never asked</source>
        <translation>hiç sorulmadı</translation>
    </message>
    <message>
        <source>%1…%2 (a one-way hash, not the id itself)</source>
        <translation>%1…%2 (tek yönlü bir karma; kimliğin kendisi değil)</translation>
    </message>
    <message>
        <source>Include diagnostics</source>
        <translation>Tanılama bilgilerini ekle</translation>
    </message>
    <message>
        <source>Helps us find the problem faster</source>
        <translation>Sorunu daha hızlı bulmamıza yardımcı olur</translation>
    </message>
    <message>
        <source>What’s included</source>
        <translation>Neler dahil</translation>
    </message>
    <message>
        <source>Expanded</source>
        <translation>Genişletildi</translation>
    </message>
    <message>
        <source>Collapsed</source>
        <translation>Daraltıldı</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Gizle</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Göster</translation>
    </message>
    <message>
        <source>Always sent</source>
        <translation>Her zaman gönderilir</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mesaj</translation>
    </message>
    <message>
        <source>Type, text, and your email if you add one</source>
        <translation>Tür, metin ve eklerseniz e-posta adresiniz</translation>
    </message>
    <message>
        <source>App</source>
        <translation>Uygulama</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistem</translation>
    </message>
    <message>
        <source>Computer model</source>
        <translation>Bilgisayar modeli</translation>
    </message>
    <message>
        <source>Added by diagnostics</source>
        <translation>Tanılama ile eklenenler</translation>
    </message>
    <message>
        <source>Diagnostics (off, not sent)</source>
        <translation>Tanılama bilgileri (kapalı, gönderilmez)</translation>
    </message>
    <message>
        <source>Reading…</source>
        <translation>Okunuyor…</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Bilgisayar</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Ekran</translation>
    </message>
    <message>
        <source>Modules on</source>
        <translation>Açık modüller</translation>
    </message>
    <message>
        <source>On-device model</source>
        <translation>Cihaz üzerindeki model</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Erişilebilirlik</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>Cihaz kimliği</translation>
    </message>
    <message>
        <source>Lumrik log</source>
        <translation>Lumrik günlüğü</translation>
    </message>
    <message numerus="yes">
        <source>Last %n line(s)</source>
        <translation>
            <numerusform>Son %n satır</numerusform>
        </translation>
    </message>
    <message>
        <source>Your clipboard, calendar, music and files are never included.</source>
        <translation>Panonuz, takviminiz, müziğiniz ve dosyalarınız asla dahil edilmez.</translation>
    </message>
</context>
<context>
    <name>FeedbackKind</name>
    <message>
        <source>Bug</source>
        <comment>Feedback type</comment>
        <translation>Hata</translation>
    </message>
    <message>
        <source>Idea</source>
        <comment>Feedback type</comment>
        <translation>Fikir</translation>
    </message>
    <message>
        <source>Other</source>
        <comment>Feedback type</comment>
        <translation>Diğer</translation>
    </message>
</context>
<context>
    <name>FeedbackSentView</name>
    <message>
        <source>Thanks!</source>
        <translation>Teşekkürler!</translation>
    </message>
    <message>
        <source>Your feedback is on its way.</source>
        <translation>Geri bildiriminiz yola çıktı.</translation>
    </message>
</context>
<context>
    <name>FeedbackSheet</name>
    <message numerus="yes">
        <source>%n characters left</source>
        <translation>
            <numerusform>%n karakter kaldı</numerusform>
        </translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>Geri Bildirim Gönder</translation>
    </message>
    <message>
        <source>Found a bug or have an idea? We read every message.</source>
        <translation>Bir hata mı buldunuz, yoksa bir fikriniz mi var? Her mesajı okuyoruz.</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tür</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mesaj</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-posta</translation>
    </message>
    <message>
        <source>Email for a reply (optional)</source>
        <translation>Yanıt için e-posta (isteğe bağlı)</translation>
    </message>
    <message>
        <source>That doesn’t look like an email address.</source>
        <translation>Bu bir e-posta adresine benzemiyor.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Vazgeç</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Gönder</translation>
    </message>
    <message>
        <source>Send (Ctrl+Return)</source>
        <translation>Gönder (Ctrl+Return)</translation>
    </message>
    <message>
        <source>What happened, and what did you expect?</source>
        <translation>Ne oldu ve ne olmasını bekliyordunuz?</translation>
    </message>
    <message>
        <source>What would make Lumrik better for you?</source>
        <translation>Lumrik&apos;i sizin için ne daha iyi yapardı?</translation>
    </message>
    <message>
        <source>What’s on your mind?</source>
        <translation>Aklınızda ne var?</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Gönderiliyor…</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Yeniden Dene</translation>
    </message>
</context>
<context>
    <name>GeneralSettings</name>
    <message>
        <source>Always show cryptocurrency prices</source>
        <translation>Kripto fiyatlarını her zaman göster</translation>
    </message>
    <message>
        <source>Always show the music player</source>
        <translation>Müzik çaları her zaman göster</translation>
    </message>
    <message>
        <source>The music module is off, so this works like Auto</source>
        <translation>Müzik modülü kapalı, bu yüzden Otomatik gibi çalışır</translation>
    </message>
    <message>
        <source>Show music when playing. The crypto module is off</source>
        <translation>Çalarken müziği göster. Kripto modülü kapalı</translation>
    </message>
    <message>
        <source>Show music when playing. Prices in the closed notch are off in Crypto settings</source>
        <translation>Çalarken müziği göster. Kapalı çentikteki fiyatlar Kripto ayarlarında kapalı</translation>
    </message>
    <message>
        <source>Show music when playing, crypto otherwise</source>
        <translation>Çalarken müziği, aksi hâlde kriptoyu göster</translation>
    </message>
    <message>
        <source>Crypto</source>
        <translation>Kripto</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Müzik</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Otomatik</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Tam</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Otomatik</translation>
    </message>
    <message>
        <source>Compact</source>
        <translation>Kompakt</translation>
    </message>
    <message>
        <source>Activities only</source>
        <translation>Yalnızca etkinlikler</translation>
    </message>
    <message>
        <source>Housing only</source>
        <translation>Yalnızca gövde</translation>
    </message>
    <message>
        <source>Nothing in the closed notch until something happens, like charging, headphones, a timer or the volume. Hover over the notch or click it to open it</source>
        <translation>Şarj, kulaklık, zamanlayıcı veya ses gibi bir şey olana kadar kapalı çentikte hiçbir şey yok. Açmak için çentiğin üzerine gelin veya tıklayın</translation>
    </message>
    <message>
        <source>Nothing in the closed notch. Hover over the notch or click it to open it</source>
        <translation>Kapalı çentikte hiçbir şey yok. Açmak için çentiğin üzerine gelin veya tıklayın</translation>
    </message>
    <message>
        <source>%1s</source>
        <comment>A delay in seconds, e.g. 0.3s</comment>
        <translation>%1 sn</translation>
    </message>
    <message>
        <source>Black at the top, fading into Liquid Glass toward the bottom of the open notch</source>
        <translation>Üstte siyah, açık çentiğin altına doğru Liquid Glass&apos;a geçer</translation>
    </message>
    <message>
        <source>The open notch is black, like the top of the screen</source>
        <translation>Açık çentik, ekranın üstü gibi siyahtır</translation>
    </message>
    <message>
        <source>The desktop did not accept this combination. Another program may use it.</source>
        <translation>Masaüstü bu kombinasyonu kabul etmedi. Başka bir program kullanıyor olabilir.</translation>
    </message>
    <message>
        <source>Notch</source>
        <translation>Çentik</translation>
    </message>
    <message>
        <source>Closed notch shows</source>
        <translation>Kapalı çentik gösterir</translation>
    </message>
    <message>
        <source>Closed notch width</source>
        <translation>Kapalı çentik genişliği</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Arka plan</translation>
    </message>
    <message>
        <source>Hide in full screen</source>
        <translation>Tam ekranda gizle</translation>
    </message>
    <message>
        <source>The notch slides away while an app is full screen, such as a video. Move the pointer to the top to bring it back</source>
        <translation>Bir uygulama tam ekrandayken (örneğin bir video) çentik kenara çekilir. Geri getirmek için imleci üste götürün</translation>
    </message>
    <message>
        <source>Reset icon arrangement</source>
        <translation>Simge düzenini sıfırla</translation>
    </message>
    <message>
        <source>Icon arrangement</source>
        <translation>Simge düzeni</translation>
    </message>
    <message>
        <source>Press and hold any icon in the open notch, the gear included, to move the icons around</source>
        <translation>Simgeleri taşımak için açık çentikteki herhangi bir simgeyi, dişli dahil, basılı tutun</translation>
    </message>
    <message>
        <source>Opening &amp; feedback</source>
        <translation>Açılış ve geri bildirim</translation>
    </message>
    <message>
        <source>Hover open delay</source>
        <translation>Üzerine gelince açılma gecikmesi</translation>
    </message>
    <message>
        <source>Wait before opening the notch on hover</source>
        <translation>Üzerine gelindiğinde çentik açılmadan önceki bekleme</translation>
    </message>
    <message>
        <source>Animation speed</source>
        <translation>Animasyon hızı</translation>
    </message>
    <message>
        <source>Speed of the notch opening and closing</source>
        <translation>Çentiğin açılma ve kapanma hızı</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>Varsayılanlara Sıfırla</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Varsayılanlar</translation>
    </message>
    <message>
        <source>Hover open delay and animation speed</source>
        <translation>Üzerine gelince açılma gecikmesi ve animasyon hızı</translation>
    </message>
    <message>
        <source>Tray icon &amp; shortcut</source>
        <translation>Tepsi simgesi ve kısayol</translation>
    </message>
    <message>
        <source>Both are optional. With the tray icon off, the notch’s gear button still opens Settings.</source>
        <translation>İkisi de isteğe bağlıdır. Tepsi simgesi kapalıyken çentiğin dişli düğmesi Ayarlar&apos;ı yine açar.</translation>
    </message>
    <message>
        <source>Tray icon</source>
        <translation>Tepsi simgesi</translation>
    </message>
    <message>
        <source>Open the notch, settings and alerts from the system tray</source>
        <translation>Çentiği, ayarları ve uyarıları sistem tepsisinden açın</translation>
    </message>
    <message>
        <source>Global shortcut</source>
        <translation>Genel kısayol</translation>
    </message>
    <message>
        <source>Open or close the notch from anywhere</source>
        <translation>Çentiği her yerden açın veya kapatın</translation>
    </message>
    <message>
        <source>Press shortcut…</source>
        <translation>Kısayola basın…</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Sıfırla</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Kısayol</translation>
    </message>
    <message>
        <source>Liquid Glass needs a compositor (such as picom or your desktop&apos;s own): without one the open notch stays black</source>
        <translation>Liquid Glass bir birleştirici gerektirir (picom ya da masaüstünüzünki gibi): o olmadan açık çentik siyah kalır</translation>
    </message>
    <message>
        <source>Everything in the closed notch at its full width, or as much as fits the Width below</source>
        <translation>Kapalı çentikte her şey tam genişlikte ya da aşağıdaki Genişliğe sığdığı kadar</translation>
    </message>
    <message>
        <source>Like Full: the top panel is not measured, so only the Width below narrows the closed notch</source>
        <translation>Tam gibi: üst panel ölçülmez, bu yüzden kapalı çentiği yalnızca aşağıdaki Genişlik daraltır</translation>
    </message>
    <message>
        <source>Icons only in the closed notch, at its narrowest</source>
        <translation>Kapalı çentikte yalnızca simgeler, en dar hâliyle</translation>
    </message>
    <message>
        <source>sway has no name for this key</source>
        <translation>sway bu tuş için bir ad bilmiyor</translation>
    </message>
    <message>
        <source>Lumrik holds it in every window of this X11 session</source>
        <translation>Lumrik bu X11 oturumunun her penceresinde onu tutar</translation>
    </message>
    <message>
        <source>Asking the desktop to hold it…</source>
        <translation>Masaüstünden onu tutması isteniyor…</translation>
    </message>
    <message>
        <source>The desktop’s portal did not take it: it works only while an X11 window has the keyboard</source>
        <translation>Masaüstünün portalı onu almadı: yalnızca bir X11 penceresi klavyeye sahipken çalışır</translation>
    </message>
    <message>
        <source>GNOME holds it as one of its custom keyboard shortcuts, in every window</source>
        <translation>GNOME onu özel klavye kısayollarından biri olarak her pencerede tutar</translation>
    </message>
    <message>
        <source>GNOME’s keyboard shortcut settings are missing: it works only while an X11 window has the keyboard</source>
        <translation>GNOME’un klavye kısayolu ayarları eksik: yalnızca bir X11 penceresi klavyeye sahipken çalışır</translation>
    </message>
    <message>
        <source>Add to GNOME’s keyboard shortcuts</source>
        <translation>GNOME’un klavye kısayollarına ekle</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopyala</translation>
    </message>
    <message>
        <source>Desktop shortcut</source>
        <translation>Masaüstü kısayolu</translation>
    </message>
    <message>
        <source>Plasma holds it as one of its global shortcuts, in every window</source>
        <translation>Plasma onu genel kısayollarından biri olarak her pencerede tutar</translation>
    </message>
    <message>
        <source>In ~/.config/sway/config</source>
        <translation>~/.config/sway/config içinde</translation>
    </message>
    <message>
        <source>Plasma did not take it: it works only while an X11 window has the keyboard</source>
        <translation>Plasma onu almadı: yalnızca bir X11 penceresi klavyeye sahipken çalışır</translation>
    </message>
    <message>
        <source>The desktop holds it through its portal, in every window</source>
        <translation>Masaüstü onu portalı üzerinden her pencerede tutar</translation>
    </message>
    <message>
        <source>Works only while an X11 window has the keyboard, until it is added to GNOME’s shortcuts</source>
        <translation>GNOME’un kısayollarına eklenene kadar yalnızca bir X11 penceresi klavyeye sahipken çalışır</translation>
    </message>
    <message>
        <source>sway holds the shortcuts: add this line to its configuration and reload it</source>
        <translation>Kısayolları sway tutar: bu satırı yapılandırmasına ekleyip yeniden yükleyin</translation>
    </message>
    <message>
        <source>This desktop holds the shortcuts: make one in its settings that runs this command</source>
        <translation>Kısayolları bu masaüstü tutar: ayarlarında bu komutu çalıştıran bir kısayol oluşturun</translation>
    </message>
    <message>
        <source>A custom shortcut of the desktop that runs %1; turned off, it is taken out again</source>
        <extracomment>%1 is the command the custom shortcut runs, such as lumrik --toggle-notch.</extracomment>
        <translation>%1 komutunu çalıştıran özel bir masaüstü kısayolu; kapatılınca yeniden kaldırılır</translation>
    </message>
    <message>
        <source>sway holds it: the line is in its configuration, for every window</source>
        <translation>sway tutuyor: satır yapılandırmasında, her pencere için</translation>
    </message>
    <message>
        <source>Works only while an X11 window has the keyboard, until this line is in sway’s configuration and sway is reloaded</source>
        <translation>Bu satır sway’in yapılandırmasına girip sway yeniden yüklenene kadar yalnızca bir X11 penceresi klavyeye sahipken çalışır</translation>
    </message>
</context>
<context>
    <name>GuidedTourController</name>
    <message>
        <source>Part %1 of %2</source>
        <translation>Bölüm %1 / %2</translation>
    </message>
</context>
<context>
    <name>GuidedTourSamples</name>
    <message>
        <source>Sunlit Morning</source>
        <translation>Güneşli Sabah</translation>
    </message>
    <message>
        <source>Sample Artist</source>
        <translation>Örnek Sanatçı</translation>
    </message>
    <message>
        <source>Sample Album</source>
        <translation>Örnek Albüm</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Müzik</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Örnek</translation>
    </message>
    <message>
        <source>Design review</source>
        <translation>Tasarım incelemesi</translation>
    </message>
    <message>
        <source>1:1 with Alex</source>
        <translation>Alex ile birebir</translation>
    </message>
    <message>
        <source>Room 4</source>
        <translation>Oda 4</translation>
    </message>
    <message>
        <source>Bring the roadmap draft and questions for the offsite.</source>
        <translation>Yol haritası taslağını ve şirket dışı toplantı için sorularınızı getirin.</translation>
    </message>
    <message>
        <source>Focus time</source>
        <translation>Odaklanma zamanı</translation>
    </message>
    <message>
        <source>Team standup</source>
        <translation>Günlük ekip toplantısı</translation>
    </message>
    <message>
        <source>Brief.pdf</source>
        <translation>Brif.pdf</translation>
    </message>
    <message>
        <source>Moodboard</source>
        <translation>Moodboard</translation>
    </message>
    <message>
        <source>12 items</source>
        <translation>12 öge</translation>
    </message>
    <message>
        <source>Let’s move the design review to Thursday and keep the agenda short.</source>
        <translation>Tasarım incelemesini perşembeye alalım ve gündemi kısa tutalım.</translation>
    </message>
</context>
<context>
    <name>GuidedTourStop</name>
    <message>
        <source>Meet Lumrik</source>
        <translation>Lumrik ile tanışın</translation>
    </message>
    <message>
        <source>Point at the notch or click it to open it, or press %1 from anywhere.</source>
        <translation>Açmak için çentiğin üzerine gelin veya tıklayın ya da herhangi bir yerden %1 tuşlarına basın.</translation>
    </message>
    <message>
        <source>Point at the notch or click it to open it.</source>
        <translation>Açmak için çentiğin üzerine gelin veya tıklayın.</translation>
    </message>
    <message>
        <source>Switch pages</source>
        <translation>Sayfalar arasında geçiş yapın</translation>
    </message>
    <message>
        <source>Click an icon to switch between markets, music, your calendar and more.</source>
        <translation>Piyasalar, müzik, takviminiz ve daha fazlası arasında geçiş yapmak için bir simgeye tıklayın.</translation>
    </message>
    <message>
        <source>Window switcher</source>
        <translation>Pencere değiştirici</translation>
    </message>
    <message>
        <source>Press %1 to see every window, then let go of %2 to switch.</source>
        <translation>Tüm pencereleri görmek için %1 tuşlarına basın, ardından geçiş yapmak için %2 tuşunu bırakın.</translation>
    </message>
    <message>
        <source>Face Unlock</source>
        <translation>Yüz Tanıma Kilidi</translation>
    </message>
    <message>
        <source>Look at your camera to unlock, or double-tap Ctrl.</source>
        <translation>Kilidi açmak için kameranıza bakın veya Ctrl tuşuna hızlıca iki kez basın.</translation>
    </message>
    <message>
        <source>Turn on Face Unlock in Settings to unlock your computer with a glance.</source>
        <translation>Bilgisayarınızın kilidini bir bakışla açmak için Ayarlar&apos;da Yüz Tanıma Kilidi&apos;ni açın.</translation>
    </message>
    <message>
        <source>You’re all set</source>
        <translation>Her şey hazır</translation>
    </message>
    <message>
        <source>Everything else is in Settings.</source>
        <translation>Geri kalan her şey Ayarlar&apos;da.</translation>
    </message>
</context>
<context>
    <name>Intelligence</name>
    <message>
        <source>Paused in power saver mode</source>
        <translation>Güç tasarrufu modunda duraklatıldı</translation>
    </message>
    <message>
        <source>Paused while the computer is hot</source>
        <translation>Bilgisayar sıcakken duraklatıldı</translation>
    </message>
    <message>
        <source>Paused while the screen is locked</source>
        <translation>Ekran kilitliyken duraklatıldı</translation>
    </message>
    <message>
        <source>Paused on battery</source>
        <translation>Pilde duraklatıldı</translation>
    </message>
    <message>
        <source>Only when charging</source>
        <translation>Yalnızca şarj olurken</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Her zaman</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Kullanılabilir</translation>
    </message>
    <message>
        <source>No on-device model</source>
        <translation>Cihaz üzerinde model yok</translation>
    </message>
    <message>
        <source>The on-device model is ready.</source>
        <translation>Cihaz üzerindeki model hazır.</translation>
    </message>
    <message>
        <source>This system has no on-device language model, so there are no summaries. Add to Calendar, Tidy, Translate and Copy Text from images still work.</source>
        <translation>Bu sistemde cihaz üzerinde bir dil modeli yok, bu yüzden özet yok. Takvime Ekle, Düzenle, Çevir ve görüntülerden Metni Kopyala yine çalışır.</translation>
    </message>
</context>
<context>
    <name>IntelligenceSettings</name>
    <message>
        <source>On-device model</source>
        <translation>Cihaz üzerindeki model</translation>
    </message>
    <message>
        <source>Intelligence</source>
        <translation>Zekâ</translation>
    </message>
    <message>
        <source>Suggestions for what you copy, in the clipboard and the notch</source>
        <translation>Kopyaladıklarınız için panoda ve çentikte öneriler</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Pano</translation>
    </message>
    <message>
        <source>Clipboard suggestions</source>
        <translation>Pano önerileri</translation>
    </message>
    <message>
        <source>Add to Calendar for dates, Tidy for JSON and tracked links</source>
        <translation>Tarihler için Takvime Ekle, JSON ve izlenen bağlantılar için Düzenle</translation>
    </message>
    <message>
        <source>Suggest in the notch</source>
        <translation>Çentikte öner</translation>
    </message>
    <message>
        <source>A short banner for the most useful copy</source>
        <translation>En yararlı kopya için kısa bir afiş</translation>
    </message>
    <message>
        <source>Copy Text from images</source>
        <translation>Görüntülerden Metni Kopyala</translation>
    </message>
    <message>
        <source>Reads the text in a copied picture</source>
        <translation>Kopyalanan bir resimdeki metni okur</translation>
    </message>
    <message>
        <source>Summaries</source>
        <translation>Özetler</translation>
    </message>
    <message>
        <source>Summarize long copied text</source>
        <translation>Kopyalanan uzun metni özetle</translation>
    </message>
    <message>
        <source>Needs an on-device model</source>
        <translation>Cihaz üzerinde bir model gerekir</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Çeviri</translation>
    </message>
    <message>
        <source>Translation pairs come from Apertium packages (apertium-eng-spa and the like).</source>
        <translation>Çeviri çiftleri Apertium paketlerinden gelir (apertium-eng-spa ve benzerleri).</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Çevir</translation>
    </message>
    <message>
        <source>Offer to translate foreign text</source>
        <translation>Yabancı metni çevirmeyi öner</translation>
    </message>
    <message>
        <source>Translate into</source>
        <translation>Çeviri dili</translation>
    </message>
    <message>
        <source>System language (%1)</source>
        <translation>Sistem dili (%1)</translation>
    </message>
    <message>
        <source>When to run</source>
        <translation>Ne zaman çalışsın</translation>
    </message>
    <message>
        <source>Model work pauses while the screen is locked and in power saver mode.</source>
        <translation>Model çalışması ekran kilitliyken ve güç tasarrufu modunda duraklar.</translation>
    </message>
    <message>
        <source>Run model work</source>
        <translation>Model çalışmasını çalıştır</translation>
    </message>
    <message>
        <source>%1 isn’t downloaded</source>
        <translation>%1 indirilmedi</translation>
    </message>
    <message>
        <source>No translation languages yet</source>
        <translation>Henüz çeviri dili yok</translation>
    </message>
    <message>
        <source>Install the package %1</source>
        <translation>%1 paketini kurun</translation>
    </message>
    <message>
        <source>Install an Apertium language pair</source>
        <translation>Bir Apertium dil çifti kurun</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Aç</translation>
    </message>
    <message>
        <source>Clipboard history is off</source>
        <translation>Pano geçmişi kapalı</translation>
    </message>
    <message>
        <source>Suggestions appear on items in your clipboard history</source>
        <translation>Öneriler pano geçmişinizdeki öğelerde görünür</translation>
    </message>
</context>
<context>
    <name>KeepAwake</name>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n saat</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n dakika</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Hours and minutes left, e.g. &quot;1 hour, 5 minutes&quot;</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>15 minutes</source>
        <translation>15 dakika</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 saat</translation>
    </message>
    <message>
        <source>2 hours</source>
        <translation>2 saat</translation>
    </message>
    <message>
        <source>Until a time</source>
        <translation>Belirli bir saate kadar</translation>
    </message>
    <message>
        <source>Until turned off</source>
        <translation>Kapatılana kadar</translation>
    </message>
    <message>
        <source>For 15 Minutes</source>
        <translation>15 Dakika Boyunca</translation>
    </message>
    <message>
        <source>For 1 Hour</source>
        <translation>1 Saat Boyunca</translation>
    </message>
    <message>
        <source>For 2 Hours</source>
        <translation>2 Saat Boyunca</translation>
    </message>
    <message>
        <source>Until %1</source>
        <extracomment>Keep the computer awake until a time of day, e.g. Until 6:00 PM</extracomment>
        <translation>Saat %1 olana kadar</translation>
    </message>
    <message>
        <source>Until Turned Off</source>
        <translation>Kapatılana Kadar</translation>
    </message>
</context>
<context>
    <name>KeepAwakeMenu</name>
    <message>
        <source>Keep Awake</source>
        <translation>Uyanık Tut</translation>
    </message>
    <message>
        <source>Keep Awake · On</source>
        <translation>Uyanık Tut · Açık</translation>
    </message>
    <message>
        <source>Keep Awake · %1 left</source>
        <extracomment>The time keep-awake has left, e.g. &quot;Keep Awake · 45m left&quot;</extracomment>
        <translation>Uyanık Tut · %1 kaldı</translation>
    </message>
    <message>
        <source>Turn Off</source>
        <translation>Kapat</translation>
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
        <translation>Oturum açtığınızda Lumrik&apos;i otomatik olarak aç</translation>
    </message>
    <message>
        <source>Waiting for your approval. Allow Lumrik in %1.</source>
        <translation>Onayınız bekleniyor. %1 içinde Lumrik&apos;e izin verin.</translation>
    </message>
    <message>
        <source>Lumrik could not add itself to your login items. You can add it in %1.</source>
        <translation>Lumrik kendini otomatik başlatmaya ekleyemedi. %1 içinde ekleyebilirsiniz.</translation>
    </message>
    <message>
        <source>Lumrik could not remove itself from your login items. You can remove it in %1.</source>
        <translation>Lumrik kendini otomatik başlatmadan kaldıramadı. %1 içinde kaldırabilirsiniz.</translation>
    </message>
    <message>
        <source>your desktop&apos;s Startup Applications settings</source>
        <translation>masaüstünüzün Başlangıç Uygulamaları ayarları</translation>
    </message>
    <message>
        <source>Login Items</source>
        <translation>Otomatik başlatma</translation>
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
        <translation>Oturum açtığınızda Lumrik&apos;i aç</translation>
    </message>
</context>
<context>
    <name>LockScreenNotchView</name>
    <message>
        <source>Look at your computer — or double-tap Ctrl</source>
        <comment>Lock screen notch: the one-time tip of how a look for face unlock starts</comment>
        <translation>Bilgisayarınıza bakın ya da Ctrl tuşuna hızlıca iki kez basın</translation>
    </message>
    <message>
        <source>Blink to unlock</source>
        <translation>Kilidi açmak için göz kırpın</translation>
    </message>
    <message>
        <source>Not recognized</source>
        <translation>Tanınmadı</translation>
    </message>
    <message>
        <source>Enter your password</source>
        <translation>Parolanızı girin</translation>
    </message>
    <message>
        <source>Face Unlock needs setting up again</source>
        <comment>Lock screen notch: the saved face failed its check and was removed; type the password and set Face Unlock up again in Settings</comment>
        <translation>Yüz Tanıma Kilidi&apos;nin yeniden ayarlanması gerekiyor</translation>
    </message>
    <message>
        <source>Hands off the keyboard</source>
        <translation>Ellerinizi klavyeden çekin</translation>
    </message>
    <message>
        <source>Face Unlock unavailable</source>
        <translation>Yüz Tanıma Kilidi kullanılamıyor</translation>
    </message>
    <message>
        <source>Look at your computer</source>
        <translation>Bilgisayarınıza bakın</translation>
    </message>
    <message>
        <source>Face Unlock, %1</source>
        <translation>Yüz Tanıma Kilidi, %1</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Kilitli</translation>
    </message>
    <message>
        <source>Locked. %1</source>
        <translation>Kilitli. %1</translation>
    </message>
    <message>
        <source>Face Unlock, scanning</source>
        <translation>Yüz Tanıma Kilidi, taranıyor</translation>
    </message>
    <message>
        <source>Face Unlock, recognized</source>
        <translation>Yüz Tanıma Kilidi, tanındı</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>Kilit açıldı</translation>
    </message>
</context>
<context>
    <name>LumrikKeychain</name>
    <message>
        <source>Keyring operation failed (status %1).</source>
        <translation>Anahtarlık işlemi başarısız oldu (durum %1).</translation>
    </message>
</context>
<context>
    <name>LumrikUpdater</name>
    <message>
        <source>Checking…</source>
        <translation>Denetleniyor…</translation>
    </message>
    <message>
        <source>Lumrik %1 is available</source>
        <translation>Lumrik %1 kullanılabilir</translation>
    </message>
    <message>
        <source>Lumrik is up to date</source>
        <translation>Lumrik güncel</translation>
    </message>
    <message>
        <source>The update check failed. Try again later.</source>
        <translation>Güncelleme denetimi başarısız oldu. Daha sonra yeniden deneyin.</translation>
    </message>
    <message>
        <source>Not checked yet</source>
        <translation>Henüz denetlenmedi</translation>
    </message>
    <message>
        <source>Last checked %1</source>
        <translation>Son denetim: %1</translation>
    </message>
    <message>
        <source>Could not check for updates</source>
        <translation>Güncellemeler denetlenemedi</translation>
    </message>
    <message>
        <source>Try again later</source>
        <translation>Daha sonra yeniden deneyin</translation>
    </message>
    <message>
        <source>You have the latest version</source>
        <translation>En son sürümü kullanıyorsunuz</translation>
    </message>
    <message>
        <source>See what’s new and update</source>
        <translation>Yenilikleri görün ve güncelleyin</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Güncelle</translation>
    </message>
</context>
<context>
    <name>LumrikVersion</name>
    <message>
        <source>Development build</source>
        <translation>Geliştirme sürümü</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Sürüm %1</translation>
    </message>
    <message>
        <source>Version %1 (%2)</source>
        <translation>Sürüm %1 (%2)</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Lumrik</source>
        <translation>Lumrik</translation>
    </message>
    <message>
        <source>About Lumrik</source>
        <translation>Lumrik Hakkında</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Ayarlar…</translation>
    </message>
    <message>
        <source>Hide Lumrik</source>
        <translation>Lumrik&apos;i Gizle</translation>
    </message>
    <message>
        <source>Quit Lumrik</source>
        <translation>Lumrik&apos;ten Çık</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Düzen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Geri Al</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Yinele</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Kes</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopyala</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Yapıştır</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tümünü Seç</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Pencere</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Küçült</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
</context>
<context>
    <name>MarketsEmptyState</name>
    <message>
        <source>Follow a coin, stock, ETF or index</source>
        <translation>Bir coin, hisse, ETF veya endeks takip edin</translation>
    </message>
    <message>
        <source>Follow a stock, ETF or index</source>
        <translation>Bir hisse, ETF veya endeks takip edin</translation>
    </message>
    <message>
        <source>Prices are offline. Lumrik will keep trying.</source>
        <translation>Fiyatlar çevrimdışı. Lumrik denemeye devam edecek.</translation>
    </message>
    <message>
        <source>Loading prices…</source>
        <translation>Fiyatlar yükleniyor…</translation>
    </message>
</context>
<context>
    <name>NotchBackgroundChoice</name>
    <message>
        <source>Liquid Glass</source>
        <translation>Liquid Glass</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
</context>
<context>
    <name>NotchMode</name>
    <message>
        <source>Crypto</source>
        <translation>Kripto</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Müzik</translation>
    </message>
    <message>
        <source>Converter</source>
        <translation>Çevirici</translation>
    </message>
    <message>
        <source>Files Tray</source>
        <translation>Dosya Tepsisi</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Pano</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Takvim</translation>
    </message>
    <message>
        <source>Stocks</source>
        <translation>Hisseler</translation>
    </message>
    <message>
        <source>Markets</source>
        <extracomment>The notch section with coins and stocks together</extracomment>
        <translation>Piyasalar</translation>
    </message>
</context>
<context>
    <name>NotchNotificationSoundChoice</name>
    <message>
        <source>None</source>
        <translation>Yok</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>İleti</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Tamamlandı</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Soru</translation>
    </message>
    <message>
        <source>Failure</source>
        <translation>Başarısızlık</translation>
    </message>
    <message>
        <source>Bell</source>
        <translation>Zil</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Hoş geldiniz</translation>
    </message>
    <message>
        <source>New message</source>
        <translation>Yeni ileti</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>Tık</translation>
    </message>
    <message>
        <source>Device added</source>
        <translation>Aygıt bağlandı</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Uyarı</translation>
    </message>
    <message>
        <source>Network connected</source>
        <translation>Ağ bağlandı</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Dikkat</translation>
    </message>
</context>
<context>
    <name>NotchSizeSettings</name>
    <message>
        <source>%1 px</source>
        <comment>A size in pixels, e.g. 32 px</comment>
        <translation>%1 px</translation>
    </message>
    <message>
        <source>%1 px up</source>
        <comment>How far the island was moved up, in pixels, e.g. 2 px up</comment>
        <translation>%1 px yukarı</translation>
    </message>
    <message>
        <source>%1 px down</source>
        <comment>How far the island was moved down, in pixels, e.g. 40 px down</comment>
        <translation>%1 px aşağı</translation>
    </message>
    <message>
        <source>Default</source>
        <comment>The island in its default place, not moved down</comment>
        <translation>Varsayılan</translation>
    </message>
    <message>
        <source>Suggested: %1 px</source>
        <translation>Önerilen: %1 px</translation>
    </message>
    <message>
        <source>Use Suggested Size</source>
        <translation>Önerilen Boyutu Kullan</translation>
    </message>
    <message>
        <source>Closed notch size</source>
        <translation>Kapalı çentik boyutu</translation>
    </message>
    <message>
        <source>Fit the closed notch to the top panel</source>
        <translation>Kapalı çentiği üst panele uydur</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Yükseklik</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Genişlik</translation>
    </message>
    <message>
        <source>Display to adjust</source>
        <translation>Ayarlanacak ekran</translation>
    </message>
    <message>
        <source>Each display keeps its own size and position</source>
        <translation>Her ekran kendi boyutunu ve konumunu korur</translation>
    </message>
    <message>
        <source>No display shows the island</source>
        <translation>Hiçbir ekran adayı göstermiyor</translation>
    </message>
    <message>
        <source>Choose it for a display under Displays. What you set here is kept for it</source>
        <translation>Ekranlar bölümünde bir ekran için seçin. Burada ayarladıklarınız o ekran için saklanır</translation>
    </message>
    <message>
        <source>Vertical position</source>
        <translation>Dikey konum</translation>
    </message>
    <message>
        <source>Size &amp; position</source>
        <translation>Boyut ve konum</translation>
    </message>
    <message>
        <source>Notch</source>
        <translation>Çentik</translation>
    </message>
    <message>
        <source>Island</source>
        <translation>Ada</translation>
    </message>
</context>
<context>
    <name>NotchView</name>
    <message>
        <source>Saved %1 to Files Tray</source>
        <translation>%1 Dosya Tepsisi&apos;ne kaydedildi</translation>
    </message>
    <message numerus="yes">
        <source>Saved %n file(s) to Files Tray</source>
        <translation>
            <numerusform>%n dosya Dosya Tepsisi&apos;ne kaydedildi</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PriceAlert</name>
    <message>
        <source>%1 min</source>
        <translation>%1 dk</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 sa</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Bir kez</translation>
    </message>
    <message>
        <source>Every time, at most every %1</source>
        <translation>Her seferinde, en fazla %1 aralıkla</translation>
    </message>
    <message>
        <source>Repeats · %1</source>
        <translation>Tekrarlanır · %1</translation>
    </message>
    <message>
        <source>Hit at %1</source>
        <translation>%1 saatinde ulaşıldı</translation>
    </message>
    <message>
        <source>Hit at %1 · %2</source>
        <translation>%1 saatinde ulaşıldı · %2</translation>
    </message>
    <message>
        <source>%1 rises above %2</source>
        <translation>%1, %2 üzerine çıkınca</translation>
    </message>
    <message>
        <source>%1 falls below %2</source>
        <translation>%1, %2 altına inince</translation>
    </message>
    <message>
        <source>%1 rose above %2</source>
        <translation>%1, %2 üzerine çıktı</translation>
    </message>
    <message>
        <source>%1 fell below %2</source>
        <translation>%1, %2 altına indi</translation>
    </message>
    <message>
        <source>Above</source>
        <translation>Üstünde</translation>
    </message>
    <message>
        <source>Below</source>
        <translation>Altında</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n gün</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PriceAlertDraft</name>
    <message>
        <source>Enter a price</source>
        <translation>Bir fiyat girin</translation>
    </message>
    <message>
        <source>Must be above the current price</source>
        <translation>Güncel fiyatın üstünde olmalı</translation>
    </message>
    <message>
        <source>Must be below the current price</source>
        <translation>Güncel fiyatın altında olmalı</translation>
    </message>
</context>
<context>
    <name>PriceChange</name>
    <message>
        <source>up %1 percent</source>
        <translation>yüzde %1 yukarı</translation>
    </message>
    <message>
        <source>down %1 percent</source>
        <translation>yüzde %1 aşağı</translation>
    </message>
    <message>
        <source>unchanged</source>
        <translation>değişmedi</translation>
    </message>
</context>
<context>
    <name>PrivacySettingsContent</name>
    <message>
        <source>Notifications</source>
        <translation>Bildirimler</translation>
    </message>
    <message>
        <source>Calendars</source>
        <translation>Takvimler</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Erişilebilirlik</translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation>Ekran Kaydı</translation>
    </message>
    <message>
        <source>Media players</source>
        <translation>Medya oynatıcılar</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>Local Network</source>
        <translation>Yerel Ağ</translation>
    </message>
    <message>
        <source>Downloads folder</source>
        <translation>İndirilenler klasörü</translation>
    </message>
    <message>
        <source>Files of other apps</source>
        <translation>Diğer uygulamaların dosyaları</translation>
    </message>
    <message>
        <source>Price alerts as desktop notifications, shown while a notification service runs.</source>
        <translation>Fiyat uyarıları masaüstü bildirimi olarak, bir bildirim hizmeti çalıştığı sürece gösterilir.</translation>
    </message>
    <message>
        <source>Your next events and meeting links in the Calendar module, and events you add from the clipboard. Lumrik reads the calendar folders you choose.</source>
        <translation>Takvim modülündeki sonraki etkinlikleriniz ve toplantı bağlantıları, panodan eklediğiniz etkinlikler. Lumrik seçtiğiniz takvim klasörlerini okur.</translation>
    </message>
    <message>
        <source>Face Unlock looks for your face for a few seconds at the lock screen. Frames are never saved.</source>
        <translation>Yüz Tanıma Kilidi kilit ekranında birkaç saniye yüzünüzü arar. Görüntüler asla kaydedilmez.</translation>
    </message>
    <message>
        <source>Window previews in the window switcher, taken only while it is open. Never saved.</source>
        <translation>Pencere değiştiricideki pencere önizlemeleri, yalnızca açıkken alınır. Asla kaydedilmez.</translation>
    </message>
    <message>
        <source>Reads and controls what plays in your music apps and browsers, through the desktop&apos;s media player interface.</source>
        <translation>Müzik uygulamalarınızda ve tarayıcılarınızda çalanı, masaüstünün medya oynatıcı arayüzü üzerinden okur ve yönetir.</translation>
    </message>
    <message>
        <source>Shows headphones and speakers as they connect, with their battery levels.</source>
        <translation>Kulaklıkları ve hoparlörleri bağlandıkça pil düzeyleriyle gösterir.</translation>
    </message>
    <message>
        <source>Finds AirPlay speakers while you choose where sound plays.</source>
        <translation>Sesin nerede çalacağını seçerken AirPlay hoparlörlerini bulur.</translation>
    </message>
    <message>
        <source>“Download finished” banners: the name, size and preview of new files.</source>
        <translation>“İndirme tamamlandı” başlıkları: yeni dosyaların adı, boyutu ve önizlemesi.</translation>
    </message>
    <message>
        <source>Only to read timers from your clock app.</source>
        <translation>Yalnızca saat uygulamanızdaki zamanlayıcıları okumak için.</translation>
    </message>
    <message>
        <source>Lumrik asks for a permission only when you click Allow in the welcome tour, or turn on or use the feature that needs it, and says why first. What these permissions reach is used on this computer and never sent anywhere.</source>
        <translation>Lumrik bir izni yalnızca karşılama turunda İzin Ver&apos;e tıkladığınızda ya da ona ihtiyaç duyan özelliği açtığınızda veya kullandığınızda ister ve önce nedenini söyler. Bu izinlerin eriştiği şeyler bu bilgisayarda kullanılır ve hiçbir yere gönderilmez.</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Ayarları Aç</translation>
    </message>
    <message>
        <source>Opens the desktop&apos;s settings for this permission</source>
        <translation>Bu izin için masaüstünün ayarlarını açar</translation>
    </message>
    <message>
        <source>Stored on this computer</source>
        <translation>Bu bilgisayarda saklanır</translation>
    </message>
    <message>
        <source>Login keyring</source>
        <translation>Oturum anahtarlığı</translation>
    </message>
    <message>
        <source>Face Unlock&apos;s face template, in the Secret Service. Programs you run can read it.</source>
        <translation>Yüz Tanıma Kilidi&apos;nin yüz şablonu, Secret Service içinde. Çalıştırdığınız programlar onu okuyabilir.</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Gizlilik Politikası</translation>
    </message>
    <message>
        <source>What Lumrik reads, what it sends, and what it keeps</source>
        <translation>Lumrik&apos;in ne okuduğu, ne gönderdiği ve ne sakladığı</translation>
    </message>
    <message>
        <source>Not needed</source>
        <translation>Gerekmiyor</translation>
    </message>
    <message>
        <source>Allowed</source>
        <translation>İzin verildi</translation>
    </message>
    <message>
        <source>Not asked</source>
        <translation>Sorulmadı</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Kapalı</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Bilinmiyor</translation>
    </message>
    <message>
        <source>Show Setting</source>
        <translation>Ayarı göster</translation>
    </message>
    <message>
        <source>Face Unlock notices when you come back to the lock screen, and the window switcher takes %1.</source>
        <extracomment>%1 is the window switcher&apos;s shortcut, such as Meta+Tab or Alt+Tab.</extracomment>
        <translation>Yüz Tanıma Kilidi kilit ekranına döndüğünüzü fark eder, pencere değiştirici de %1 kısayolunu kullanır.</translation>
    </message>
</context>
<context>
    <name>RearrangeDoneButton</name>
    <message>
        <source>Done</source>
        <translation>Bitti</translation>
    </message>
</context>
<context>
    <name>RemoteConfigController</name>
    <message>
        <source>Update recommended</source>
        <translation>Güncelleme önerilir</translation>
    </message>
    <message>
        <source>This version of Lumrik is out of date</source>
        <translation>Lumrik&apos;in bu sürümü eski</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Güncelle</translation>
    </message>
    <message>
        <source>Learn More</source>
        <translation>Daha Fazla Bilgi</translation>
    </message>
</context>
<context>
    <name>ReservedShortcuts</name>
    <message>
        <source>switching windows</source>
        <translation>pencere değiştirme</translation>
    </message>
    <message>
        <source>Lock Screen</source>
        <translation>ekranı kilitleme</translation>
    </message>
    <message>
        <source>Log Out</source>
        <translation>oturumu kapatma</translation>
    </message>
    <message>
        <source>closing windows</source>
        <translation>pencere kapatma</translation>
    </message>
    <message>
        <source>running a command</source>
        <translation>komut çalıştırma</translation>
    </message>
    <message>
        <source>opening a terminal</source>
        <translation>terminal açma</translation>
    </message>
    <message>
        <source>taking screenshots</source>
        <translation>ekran görüntüsü alma</translation>
    </message>
</context>
<context>
    <name>SettingsFileNotice</name>
    <message>
        <source>Settings could not be read</source>
        <translation>Ayarlar okunamadı</translation>
    </message>
    <message>
        <source>Kept as %1; starting from defaults</source>
        <translation>%1 olarak saklandı; varsayılanlarla başlanıyor</translation>
    </message>
    <message>
        <source>Settings will not be saved</source>
        <translation>Ayarlar kaydedilmeyecek</translation>
    </message>
    <message>
        <source>%1 is not a file Lumrik can write</source>
        <translation>%1, Lumrik&apos;in yazabileceği bir dosya değil</translation>
    </message>
    <message>
        <source>Settings could not be saved</source>
        <translation>Ayarlar kaydedilemedi</translation>
    </message>
    <message>
        <source>%1 was kept as it was: %2</source>
        <translation>%1 olduğu gibi bırakıldı: %2</translation>
    </message>
    <message>
        <source>A cache could not be saved</source>
        <translation>Bir önbellek kaydedilemedi</translation>
    </message>
    <message>
        <source>The previous copy is kept: %1</source>
        <translation>Önceki kopya korunuyor: %1</translation>
    </message>
    <message>
        <source>A file could not be saved</source>
        <translation>Bir dosya kaydedilemedi</translation>
    </message>
    <message>
        <source>Kept as %1; the last good settings are back</source>
        <translation>%1 olarak saklandı; son sağlam ayarlar geri getirildi</translation>
    </message>
    <message>
        <source>%1 is not a file Lumrik can write; the last good settings are used</source>
        <translation>%1, Lumrik&apos;in yazabileceği bir dosya değil; son sağlam ayarlar kullanılıyor</translation>
    </message>
</context>
<context>
    <name>SettingsSection</name>
    <message>
        <source>General</source>
        <translation>Genel</translation>
    </message>
    <message>
        <source>How Lumrik behaves on your computer</source>
        <translation>Lumrik&apos;in bilgisayarınızda nasıl davrandığı</translation>
    </message>
    <message>
        <source>Finance</source>
        <extracomment>Settings page: crypto and stocks</extracomment>
        <translation>Finans</translation>
    </message>
    <message>
        <source>The coins and stocks you follow</source>
        <translation>Takip ettiğiniz coin&apos;ler ve hisseler</translation>
    </message>
    <message>
        <source>Price Alerts</source>
        <translation>Fiyat Uyarıları</translation>
    </message>
    <message>
        <source>Get told when a price crosses your target</source>
        <translation>Bir fiyat hedefinizi geçtiğinde haber alın</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Müzik</translation>
    </message>
    <message>
        <source>Now playing and where it comes from</source>
        <translation>Şu an çalan ve nereden geldiği</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Takvim</translation>
    </message>
    <message>
        <source>Your next events at a glance</source>
        <translation>Sıradaki etkinlikleriniz bir bakışta</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Pano</translation>
    </message>
    <message>
        <source>What you copied lately, one click away</source>
        <translation>Son kopyaladıklarınız, bir tık uzakta</translation>
    </message>
    <message>
        <source>Converter</source>
        <translation>Çevirici</translation>
    </message>
    <message>
        <source>Currency conversion in your notch</source>
        <translation>Çentiğinizde döviz çevirme</translation>
    </message>
    <message>
        <source>Color Picker</source>
        <translation>Renk Seçici</translation>
    </message>
    <message>
        <source>Pick any color on your screen and copy it</source>
        <translation>Ekranınızdaki herhangi bir rengi seçip kopyalayın</translation>
    </message>
    <message>
        <source>Notifications &amp; HUDs</source>
        <translation>Bildirimler ve HUD&apos;lar</translation>
    </message>
    <message>
        <source>Live activities, banners and their sound</source>
        <translation>Canlı etkinlikler, afişler ve sesleri</translation>
    </message>
    <message>
        <source>Lock Screen</source>
        <translation>Kilit Ekranı</translation>
    </message>
    <message>
        <source>Your notch while the computer is locked, and Face Unlock</source>
        <translation>Bilgisayar kilitliyken çentiğiniz ve Yüz ile Kilit Açma</translation>
    </message>
    <message>
        <source>On-device model</source>
        <translation>Cihaz üzerindeki model</translation>
    </message>
    <message>
        <source>On-device suggestions for what you copy</source>
        <translation>Kopyaladıklarınız için cihaz üzerinde öneriler</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Ekstralar</translation>
    </message>
    <message>
        <source>Handy tools beyond the notch</source>
        <translation>Çentiğin ötesinde kullanışlı araçlar</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Gizlilik</translation>
    </message>
    <message>
        <source>What Lumrik may use, and why</source>
        <translation>Lumrik&apos;in neleri kullanabileceği ve nedeni</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Hakkında</translation>
    </message>
    <message>
        <source>Version, tours, feedback and the fine print</source>
        <translation>Sürüm, turlar, geri bildirim ve ayrıntılar</translation>
    </message>
</context>
<context>
    <name>SettingsSliderRow</name>
    <message>
        <source>Reset</source>
        <translation>Sıfırla</translation>
    </message>
</context>
<context>
    <name>SettingsTransfer</name>
    <message>
        <source>The setting “%1” has a value Lumrik can’t use. Nothing was changed.</source>
        <translation>“%1” ayarının Lumrik&apos;in kullanamayacağı bir değeri var. Hiçbir şey değiştirilmedi.</translation>
    </message>
    <message>
        <source>These settings come from a newer version of Lumrik. Update Lumrik, then import them again.</source>
        <translation>Bu ayarlar Lumrik&apos;in daha yeni bir sürümünden geliyor. Lumrik&apos;i güncelleyin, ardından yeniden içe aktarın.</translation>
    </message>
    <message>
        <source>This file has no settings this version of Lumrik can use. Nothing was changed.</source>
        <translation>Bu dosyada Lumrik&apos;in bu sürümünün kullanabileceği ayar yok. Hiçbir şey değiştirilmedi.</translation>
    </message>
    <message>
        <source>This file isn’t a Lumrik settings file, or it is damaged. Nothing was changed.</source>
        <translation>Bu dosya bir Lumrik ayar dosyası değil ya da bozuk. Hiçbir şey değiştirilmedi.</translation>
    </message>
    <message>
        <source>Lumrik Settings %1.json</source>
        <extracomment>Export Settings: the file&apos;s suggested name; the date is 2026-10-18</extracomment>
        <translation>Lumrik Ayarları %1.json</translation>
    </message>
</context>
<context>
    <name>SettingsTransferGroup</name>
    <message>
        <source>Your settings were saved</source>
        <translation>Ayarlarınız kaydedildi</translation>
    </message>
    <message>
        <source>Save your settings to a file</source>
        <translation>Ayarlarınızı bir dosyaya kaydedin</translation>
    </message>
    <message>
        <source>Your settings were imported</source>
        <translation>Ayarlarınız içe aktarıldı</translation>
    </message>
    <message>
        <source>Replace your current settings with a file you exported</source>
        <translation>Mevcut ayarlarınızı dışa aktardığınız bir dosyayla değiştirin</translation>
    </message>
    <message>
        <source>Export Settings</source>
        <translation>Ayarları Dışa Aktar</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>JSON dosyaları (*.json)</translation>
    </message>
    <message>
        <source>Import Settings</source>
        <translation>Ayarları İçe Aktar</translation>
    </message>
    <message>
        <source>Replace Settings</source>
        <translation>Ayarları Değiştir</translation>
    </message>
    <message>
        <source>Settings file</source>
        <translation>Ayar dosyası</translation>
    </message>
    <message>
        <source>Your preferences, watchlist and price alerts in one file, to keep or to bring to another computer. Face Unlock and clipboard history are never included.</source>
        <translation>Tercihleriniz, izleme listeniz ve fiyat uyarılarınız tek dosyada; saklamak ya da başka bir bilgisayara taşımak için. Yüz ile Kilit Açma ve pano geçmişi asla dahil edilmez.</translation>
    </message>
    <message>
        <source>Export Settings…</source>
        <translation>Ayarları Dışa Aktar…</translation>
    </message>
    <message>
        <source>Import Settings…</source>
        <translation>Ayarları İçe Aktar…</translation>
    </message>
    <message>
        <source>Export settings</source>
        <translation>Ayarları dışa aktar</translation>
    </message>
    <message>
        <source>Import settings</source>
        <translation>Ayarları içe aktar</translation>
    </message>
    <message>
        <source>Couldn’t export your settings</source>
        <translation>Ayarlarınız dışa aktarılamadı</translation>
    </message>
    <message>
        <source>Couldn’t import these settings</source>
        <translation>Bu ayarlar içe aktarılamadı</translation>
    </message>
    <message>
        <source>Replace your settings with “%1”?</source>
        <translation>Ayarlarınız “%1” ile değiştirilsin mi?</translation>
    </message>
    <message>
        <source>This will replace %1 and your watchlist of %2.</source>
        <translation>Bu işlem %1 ve %2 içeren izleme listenizi değiştirecek.</translation>
    </message>
    <message numerus="yes">
        <source>%n coin(s)</source>
        <translation>
            <numerusform>%n coin</numerusform>
        </translation>
    </message>
    <message>
        <source>This will replace %1.</source>
        <translation>Bu işlem %1 değiştirecek.</translation>
    </message>
    <message>
        <source>Your price alerts are replaced too, with the file’s %1.</source>
        <translation>Fiyat uyarılarınız da dosyadaki %1 ile değiştirilir.</translation>
    </message>
    <message numerus="yes">
        <source>%n alert(s)</source>
        <translation>
            <numerusform>%n uyarı</numerusform>
        </translation>
    </message>
    <message>
        <source>Your current settings can’t be brought back afterwards. Face Unlock and this computer’s display choices stay as they are.</source>
        <translation>Mevcut ayarlarınız sonradan geri getirilemez. Yüz ile Kilit Açma ve bu bilgisayarın ekran seçimleri olduğu gibi kalır.</translation>
    </message>
    <message numerus="yes">
        <source>%n setting(s)</source>
        <translation>
            <numerusform>%n ayar</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ShareCard</name>
    <message>
        <source>My notch finally has a job.</source>
        <translation>Çentiğimin nihayet bir işi var.</translation>
    </message>
    <message>
        <source>Crypto, stocks, music and files, right at the top of your screen.</source>
        <translation>Kripto, hisseler, müzik ve dosyalar, ekranınızın tam üstünde.</translation>
    </message>
    <message>
        <source>for Linux</source>
        <comment>after the Lumrik name</comment>
        <translation>Linux için</translation>
    </message>
</context>
<context>
    <name>ShareNotchModel</name>
    <message>
        <source>My notch finally has a job. 🐦 Lumrik for Linux</source>
        <comment>the suggested post on X</comment>
        <translation>Çentiğimin nihayet bir işi var. 🐦 Linux için Lumrik</translation>
    </message>
    <message>
        <source>My Lumrik notch.png</source>
        <comment>the saved image&apos;s file name</comment>
        <translation>Lumrik çentiğim.png</translation>
    </message>
</context>
<context>
    <name>ShortcutConflict</name>
    <message>
        <source>This is also the shortcut that opens the notch. Pick another one.</source>
        <translation>Bu aynı zamanda çentiği açan kısayol. Başka bir tane seçin.</translation>
    </message>
    <message>
        <source>This is also the Keep Awake shortcut. Pick another one.</source>
        <translation>Bu aynı zamanda Uyanık Tut kısayolu. Başka bir tane seçin.</translation>
    </message>
    <message>
        <source>This is also the Quit All &amp; Sleep shortcut. Pick another one.</source>
        <translation>Bu aynı zamanda Tümünü Kapat ve Uyut kısayolu. Başka bir tane seçin.</translation>
    </message>
    <message>
        <source>This is also the Color Picker shortcut. Pick another one.</source>
        <translation>Bu aynı zamanda Renk Seçici kısayolu. Başka bir tane seçin.</translation>
    </message>
    <message>
        <source>This is also the window switcher shortcut. Pick another one.</source>
        <translation>Bu aynı zamanda pencere değiştirici kısayolu. Başka bir tane seçin.</translation>
    </message>
    <message>
        <source>Your desktop uses this for %1. Pick another one.</source>
        <translation>Masaüstünüz bunu %1 için kullanıyor. Başka bir tane seçin.</translation>
    </message>
    <message>
        <source>Your desktop did not accept this combination. It may be used by another app.</source>
        <translation>Masaüstünüz bu kombinasyonu kabul etmedi. Başka bir uygulama kullanıyor olabilir.</translation>
    </message>
</context>
<context>
    <name>ShortcutKeysRow</name>
    <message>
        <source>Type shortcut…</source>
        <translation>Kısayolu girin…</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Sıfırla</translation>
    </message>
</context>
<context>
    <name>ShortcutRecorder</name>
    <message>
        <source>%1 or %2</source>
        <comment>The last of two or more modifier keys, e.g. Meta, Alt or Ctrl</comment>
        <translation>%1 veya %2</translation>
    </message>
    <message>
        <source>, </source>
        <comment>Between modifier keys in a list</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>Hold %1</source>
        <translation>%1 tuşunu basılı tutun</translation>
    </message>
    <message>
        <source>Shortcut: %1</source>
        <translation>Kısayol: %1</translation>
    </message>
    <message>
        <source>Press the new key combination</source>
        <translation>Yeni tuş kombinasyonuna basın</translation>
    </message>
    <message>
        <source>Click to change</source>
        <translation>Değiştirmek için tıklayın</translation>
    </message>
</context>
<context>
    <name>StalePrices</name>
    <message>
        <source>now</source>
        <translation>şimdi</translation>
    </message>
    <message>
        <source>yesterday</source>
        <translation>dün</translation>
    </message>
    <message numerus="yes">
        <source>%n sec. ago</source>
        <translation>
            <numerusform>%n sn önce</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n min. ago</source>
        <translation>
            <numerusform>%n dk önce</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hr. ago</source>
        <translation>
            <numerusform>%n sa önce</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>%n gün önce</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n wk. ago</source>
        <translation>
            <numerusform>%n hf önce</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n mo. ago</source>
        <translation>
            <numerusform>%n ay önce</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n yr. ago</source>
        <translation>
            <numerusform>%n yıl önce</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StockChartColumn</name>
    <message>
        <source>H %1</source>
        <translation>Y %1</translation>
    </message>
    <message>
        <source>L %1</source>
        <translation>D %1</translation>
    </message>
    <message>
        <source>Vol %1</source>
        <translation>Hacim %1</translation>
    </message>
</context>
<context>
    <name>StockFormatting</name>
    <message>
        <source>Delayed</source>
        <extracomment>Stocks page: the exchange&apos;s prices reach Lumrik about 15 minutes late</extracomment>
        <translation>Gecikmeli</translation>
    </message>
    <message>
        <source>Closed</source>
        <extracomment>Stocks page: the stock&apos;s market is closed; the price is its close</extracomment>
        <translation>Kapalı</translation>
    </message>
    <message>
        <source>Lunch break</source>
        <extracomment>Stocks page: the exchange&apos;s midday pause (Hong Kong, Tokyo, Shanghai)</extracomment>
        <translation>Öğle arası</translation>
    </message>
    <message>
        <source>As of %1</source>
        <extracomment>Stocks page: the price could not be updated; it is the one from this time</extracomment>
        <translation>%1 itibarıyla</translation>
    </message>
</context>
<context>
    <name>StockKind</name>
    <message>
        <source>Stock</source>
        <extracomment>Stocks search: the kind of security</extracomment>
        <translation>Hisse</translation>
    </message>
    <message>
        <source>ETF</source>
        <extracomment>Stocks search: the kind of security (exchange-traded fund)</extracomment>
        <translation>ETF</translation>
    </message>
    <message>
        <source>Index</source>
        <extracomment>Stocks search: the kind of security (a market index such as the S&amp;P 500)</extracomment>
        <translation>Endeks</translation>
    </message>
    <message>
        <source>Fund</source>
        <extracomment>Stocks search: the kind of security (mutual fund)</extracomment>
        <translation>Fon</translation>
    </message>
</context>
<context>
    <name>StocksPageView</name>
    <message>
        <source>Add</source>
        <translation>Ekle</translation>
    </message>
</context>
<context>
    <name>SupportContactLine</name>
    <message>
        <source>Feedback &amp; support</source>
        <translation>Geri bildirim ve destek</translation>
    </message>
    <message>
        <source>Report a bug, suggest an idea or ask a question</source>
        <translation>Hata bildirin, fikir önerin veya soru sorun</translation>
    </message>
    <message>
        <source>Opens the feedback form</source>
        <translation>Geri bildirim formunu açar</translation>
    </message>
    <message>
        <source>Support email: </source>
        <translation>Destek e-postası: </translation>
    </message>
    <message>
        <source>Is this the real Lumrik?</source>
        <translation>Bu gerçek Lumrik mi?</translation>
    </message>
    <message>
        <source>Opens %1 in your browser</source>
        <translation>%1 adresini tarayıcınızda açar</translation>
    </message>
</context>
<context>
    <name>SupportSettingsGroup</name>
    <message>
        <source>Support</source>
        <translation>Destek</translation>
    </message>
    <message>
        <source>Share crash reports</source>
        <translation>Çökme raporlarını paylaş</translation>
    </message>
    <message>
        <source>Not available in this build: nothing is sent.</source>
        <translation>Bu derlemede kullanılamaz: hiçbir şey gönderilmez.</translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>Geri Bildirim Gönder</translation>
    </message>
    <message>
        <source>Report a bug or suggest an idea</source>
        <translation>Hata bildirin veya fikir önerin</translation>
    </message>
    <message>
        <source>If Lumrik crashes, send what went wrong in the app. Never your content.</source>
        <translation>Lumrik çökerse uygulamada neyin ters gittiğini gönderir. İçeriğinizi asla göndermez.</translation>
    </message>
    <message>
        <source>Share anonymous usage counts</source>
        <translation>Anonim kullanım sayılarını paylaş</translation>
    </message>
    <message>
        <source>Counts installs and welcome tour steps. Nothing about you or this computer.</source>
        <translation>Kurulumları ve hoş geldiniz turu adımlarını sayar. Sizinle veya bu bilgisayarla ilgili hiçbir şey içermez.</translation>
    </message>
    <message>
        <source>Don’t Send</source>
        <translation>Gönderme</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Gönder</translation>
    </message>
    <message>
        <source>Lumrik quit unexpectedly</source>
        <translation>Lumrik beklenmedik şekilde kapandı</translation>
    </message>
    <message>
        <source>Send the crash report to help fix it?</source>
        <translation>Sorunun giderilmesine yardımcı olmak için çökme raporu gönderilsin mi?</translation>
    </message>
</context>
<context>
    <name>TimeRange</name>
    <message>
        <source>ALL</source>
        <extracomment>Chart range button: a coin&apos;s whole price history. As short as &quot;1Y&quot; (e.g. Max, 全部).</extracomment>
        <translation>TÜMÜ</translation>
    </message>
</context>
<context>
    <name>UpdatesSettingsGroup</name>
    <message>
        <source>Updates</source>
        <translation>Güncellemeler</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>Şimdi Denetle</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Güncellemeleri denetle</translation>
    </message>
    <message>
        <source>Lumrik tells you about a new version but installs nothing itself: a copy installed from a package gets its updates from your package manager.</source>
        <translation>Lumrik yeni bir sürümü size bildirir ancak kendisi hiçbir şey kurmaz: bir paketten kurulan kopya güncellemelerini paket yöneticinizden alır.</translation>
    </message>
    <message>
        <source>Updates are turned off in this build. A copy installed from a package gets its updates from your package manager.</source>
        <translation>Bu derlemede güncellemeler kapalı. Bir paketten kurulan kopya güncellemelerini paket yöneticinizden alır.</translation>
    </message>
    <message>
        <source>Automatically check for updates</source>
        <translation>Güncellemeleri otomatik olarak denetle</translation>
    </message>
    <message>
        <source>Look for a new version once a day</source>
        <translation>Günde bir kez yeni sürüm ara</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>Sürüm Notları</translation>
    </message>
</context>
<context>
    <name>Watchlist</name>
    <message>
        <source>Your watchlist is full. Remove a coin to add another.</source>
        <translation>İzleme listeniz dolu. Başka bir coin eklemek için birini kaldırın.</translation>
    </message>
</context>
<context>
    <name>lumrik::AddCoinSheet</name>
    <message>
        <source>Add coin</source>
        <translation>Coin ekle</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Aranıyor…</translation>
    </message>
    <message>
        <source>You’re offline. Search needs a connection.</source>
        <translation>Çevrimdışısınız. Arama için bağlantı gerekir.</translation>
    </message>
    <message>
        <source>Search is busy, try again in a minute.</source>
        <translation>Arama yoğun, bir dakika sonra yeniden deneyin.</translation>
    </message>
    <message>
        <source>Search isn’t available right now. Try again in a moment.</source>
        <translation>Arama şu anda kullanılamıyor. Birazdan yeniden deneyin.</translation>
    </message>
    <message>
        <source>No coins match “%1”.</source>
        <translation>“%1” ile eşleşen coin yok.</translation>
    </message>
    <message>
        <source>Popular</source>
        <translation>Popüler</translation>
    </message>
    <message>
        <source>Add coin by name or symbol</source>
        <translation>Ad veya sembolle coin ekle</translation>
    </message>
</context>
<context>
    <name>lumrik::AddMarketSheet</name>
    <message>
        <source>Add to Markets</source>
        <translation>Piyasalara Ekle</translation>
    </message>
    <message>
        <source>Coin, stock, ETF or index</source>
        <translation>Coin, hisse, ETF veya endeks</translation>
    </message>
    <message>
        <source>Coin</source>
        <extracomment>Markets search: a coin listed on exchanges</extracomment>
        <translation>Coin</translation>
    </message>
    <message>
        <source>DEX token</source>
        <extracomment>Markets search: a token that trades only on decentralized exchanges</extracomment>
        <translation>DEX token&apos;ı</translation>
    </message>
    <message>
        <source>Popular</source>
        <translation>Popüler</translation>
    </message>
</context>
<context>
    <name>lumrik::AddStockSheet</name>
    <message>
        <source>Add stock</source>
        <translation>Hisse ekle</translation>
    </message>
    <message>
        <source>Name or symbol, like Apple or 0700.HK</source>
        <translation>Ad veya sembol, örneğin Apple ya da 0700.HK</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>The add-stock sheet&apos;s row as a screen reader reads it: the symbol, the name and the exchange</extracomment>
        <translation>%1, %2, %3</translation>
    </message>
</context>
<context>
    <name>lumrik::AlertRepeatMenu</name>
    <message>
        <source>How often this alert can notify you</source>
        <translation>Bu uyarının sizi ne sıklıkla bilgilendirebileceği</translation>
    </message>
</context>
<context>
    <name>lumrik::AlertsSettingsContent</name>
    <message>
        <source>A crossing is confirmed by a second reading or a second exchange, so a brief spike doesn’t set an alert off. A one-time alert then stays in the list as triggered until you re-arm or delete it; a repeating one notifies again once the price has moved back and crossed again.</source>
        <translation>Kısa bir sıçramanın uyarıyı tetiklememesi için geçiş ikinci bir okuma veya ikinci bir borsayla doğrulanır. Tek seferlik bir uyarı, siz yeniden kurana veya silene kadar tetiklendi olarak listede kalır; tekrarlanan uyarı, fiyat geri dönüp yeniden geçtiğinde tekrar bildirir.</translation>
    </message>
    <message>
        <source>Price alerts</source>
        <translation>Fiyat uyarıları</translation>
    </message>
    <message>
        <source>Notify me when a coin crosses a price</source>
        <translation>Bir coin bir fiyatı geçtiğinde beni bilgilendir</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Denetleniyor…</translation>
    </message>
    <message>
        <source>System notifications</source>
        <translation>Sistem bildirimleri</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Açık</translation>
    </message>
    <message>
        <source>No notification service is running</source>
        <translation>Çalışan bir bildirim hizmeti yok</translation>
    </message>
    <message>
        <source>New alert</source>
        <translation>Yeni uyarı</translation>
    </message>
    <message>
        <source>Coin</source>
        <translation>Coin</translation>
    </message>
    <message>
        <source>When the price is</source>
        <translation>Fiyat şu olduğunda</translation>
    </message>
    <message>
        <source>Target price</source>
        <translation>Hedef fiyat</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Tekrarla</translation>
    </message>
    <message>
        <source>Add alert</source>
        <translation>Uyarı ekle</translation>
    </message>
    <message>
        <source>Your alerts</source>
        <translation>Uyarılarınız</translation>
    </message>
    <message>
        <source>Now %1</source>
        <translation>Şu an %1</translation>
    </message>
    <message>
        <source>No alerts yet</source>
        <translation>Henüz uyarı yok</translation>
    </message>
    <message>
        <source>Add one above or click the bell on a coin in your notch.</source>
        <translation>Yukarıdan bir tane ekleyin ya da çentiğinizdeki bir coin&apos;in zilini tıklayın.</translation>
    </message>
    <message>
        <source>Re-arm</source>
        <translation>Yeniden kur</translation>
    </message>
    <message>
        <source>Arm this alert again</source>
        <translation>Bu uyarıyı yeniden kur</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Etkin</translation>
    </message>
    <message>
        <source>Delete alert</source>
        <translation>Uyarıyı sil</translation>
    </message>
</context>
<context>
    <name>lumrik::AltTabPanel</name>
    <message>
        <source>Window Switcher</source>
        <translation>Pencere Değiştirici</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Gizli</translation>
    </message>
    <message numerus="yes">
        <source>%n window(s)</source>
        <translation>
            <numerusform>%n pencere</numerusform>
        </translation>
    </message>
    <message>
        <source>No open windows</source>
        <translation>Açık pencere yok</translation>
    </message>
    <message>
        <source>No windows match “%1”</source>
        <translation>“%1” ile eşleşen pencere yok</translation>
    </message>
</context>
<context>
    <name>lumrik::AltTabSettingsSection</name>
    <message>
        <source>Window switcher</source>
        <translation>Pencere değiştirici</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Kısayol</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Özel</translation>
    </message>
    <message>
        <source>Your own keys, beside the desktop’s own switcher, which keeps Super+Tab</source>
        <translation>Masaüstünün kendi değiştiricisinin yanında kendi tuşlarınız; Super+Tab masaüstünde kalır</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tuşlar</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Erişilebilirlik</translation>
    </message>
    <message>
        <source>Not needed on X11: Lumrik takes your keys before the app in front sees them, and brings the window you pick to the front</source>
        <translation>X11&apos;de gerekmez: Lumrik tuşlarınızı öndeki uygulama görmeden önce alır ve seçtiğiniz pencereyi öne getirir</translation>
    </message>
    <message>
        <source>Not needed on X11: Lumrik takes Super+Tab from the desktop and brings the window you pick to the front</source>
        <translation>X11&apos;de gerekmez: Lumrik Super+Tab&apos;ı masaüstünden alır ve seçtiğiniz pencereyi öne getirir</translation>
    </message>
    <message>
        <source>Needs an X11 session</source>
        <translation>X11 oturumu gerekir</translation>
    </message>
    <message>
        <source>On Wayland the window switcher cannot take its shortcut.</source>
        <translation>Wayland&apos;de pencere değiştirici kendi kısayolunu kaydedemez.</translation>
    </message>
    <message>
        <source>Window previews</source>
        <translation>Pencere önizlemeleri</translation>
    </message>
    <message>
        <source>Shows what is in each window. Captured only while the switcher is open, never saved or sent</source>
        <translation>Her pencerede ne olduğunu gösterir. Yalnızca değiştirici açıkken alınır; asla kaydedilmez veya gönderilmez</translation>
    </message>
    <message>
        <source>Waiting for an X11 session. On Wayland the switcher cannot take its keys</source>
        <translation>X11 oturumu bekleniyor. Wayland&apos;de değiştirici kendi tuşlarını kaydedemez</translation>
    </message>
    <message>
        <source>Every window in place of the desktop’s Super+Tab, previews included. Let go of Super to switch</source>
        <translation>Masaüstünün Super+Tab&apos;ı yerine, önizlemeleriyle birlikte tüm pencereler. Geçiş yapmak için Super tuşunu bırakın</translation>
    </message>
    <message>
        <source>Press %1 to see every window, then let go of %2 to switch</source>
        <extracomment>%1 is a shortcut such as Alt+Tab, %2 its modifiers such as Alt.</extracomment>
        <translation>Tüm pencereleri görmek için %1 tuşlarına basın, ardından geçiş yapmak için %2 tuşunu bırakın</translation>
    </message>
    <message>
        <source>Lumrik takes Super+Tab only while the switcher is on: turn it off or quit Lumrik and the desktop has it back. Previews are taken only while the switcher is open and are never saved or sent.</source>
        <translation>Lumrik, Super+Tab&apos;ı yalnızca değiştirici açıkken alır: değiştiriciyi kapatın veya Lumrik&apos;ten çıkın, Super+Tab masaüstüne geri döner. Önizlemeler yalnızca değiştirici açıkken alınır ve asla kaydedilmez veya gönderilmez.</translation>
    </message>
    <message>
        <source>Lumrik takes %1 only while the switcher is on, and Super+Tab stays the desktop’s own. Previews are taken only while the switcher is open and are never saved or sent.</source>
        <extracomment>%1 is the switcher&apos;s shortcut, such as Alt+Tab.</extracomment>
        <translation>Lumrik, %1 kısayolunu yalnızca değiştirici açıkken alır; Super+Tab masaüstünde kalır. Önizlemeler yalnızca değiştirici açıkken alınır ve asla kaydedilmez veya gönderilmez.</translation>
    </message>
    <message>
        <source>Any key with Ctrl, Alt or Super. Hold %1 and press %2 again to move on, with Shift to go back</source>
        <extracomment>%1 is the shortcut&apos;s modifiers such as Alt, %2 its key such as Tab.</extracomment>
        <translation>Ctrl, Alt veya Super ile herhangi bir tuş. İlerlemek için %1 tuşunu basılı tutup %2 tuşuna yeniden basın, geri gitmek için Shift tuşunu da basılı tutun</translation>
    </message>
    <message>
        <source>In place of the desktop’s own Super+Tab. Super+Shift+Tab goes back</source>
        <translation>Masaüstünün kendi Super+Tab&apos;ı yerine. Super+Shift+Tab geri gider</translation>
    </message>
    <message>
        <source>On GNOME’s Wayland session your keys reach Lumrik only while an X11 window has the keyboard, and only the windows of X11 programs are listed</source>
        <translation>GNOME’un Wayland oturumunda tuşlarınız Lumrik’e yalnızca bir X11 penceresi klavyeye sahipken ulaşır ve yalnızca X11 programlarının pencereleri listelenir</translation>
    </message>
    <message>
        <source>On GNOME’s Wayland session the desktop’s own switcher holds Super+Tab, and only the windows of X11 programs are listed</source>
        <translation>GNOME’un Wayland oturumunda Super+Tab’ı masaüstünün kendi pencere değiştiricisi tutar ve yalnızca X11 programlarının pencereleri listelenir</translation>
    </message>
    <message>
        <source>In this Wayland session your keys reach Lumrik only while an X11 window has the keyboard, and only the windows of X11 programs are listed</source>
        <translation>Bu Wayland oturumunda tuşlarınız Lumrik’e yalnızca bir X11 penceresi klavyeye sahipken ulaşır ve yalnızca X11 programlarının pencereleri listelenir</translation>
    </message>
    <message>
        <source>In this Wayland session Lumrik takes Super+Tab only while an X11 window has the keyboard, and only the windows of X11 programs are listed</source>
        <translation>Bu Wayland oturumunda Lumrik Super+Tab’ı yalnızca bir X11 penceresi klavyeye sahipken alır ve yalnızca X11 programlarının pencereleri listelenir</translation>
    </message>
    <message>
        <source>The window manager holds %1, so Lumrik holds no keys: the switcher takes %1 once the window manager lets go of it. Previews are taken only while the switcher is open and are never saved or sent.</source>
        <extracomment>%1 is the switcher&apos;s shortcut, such as Alt+Tab or Super+Tab.</extracomment>
        <translation>%1 pencere yöneticisinde, bu yüzden Lumrik hiçbir tuşu tutmuyor: pencere değiştirici, pencere yöneticisi %1 kısayolunu bırakır bırakmaz onu alır. Önizlemeler yalnızca değiştirici açıkken alınır ve asla kaydedilmez ya da gönderilmez.</translation>
    </message>
    <message>
        <source>GNOME’s own switcher keeps Super+Tab here: choose Custom for keys of your own</source>
        <translation>Burada Super+Tab’ı GNOME’un kendi değiştiricisi tutar: kendi tuşlarınız için Özel’i seçin</translation>
    </message>
    <message>
        <source>In GNOME’s Wayland session Super+Tab never reaches Lumrik: GNOME’s own switcher keeps it. Previews are taken only while the switcher is open and are never saved or sent.</source>
        <translation>GNOME’un Wayland oturumunda Super+Tab asla Lumrik’e ulaşmaz: onu GNOME’un kendi değiştiricisi tutar. Önizlemeler yalnızca değiştirici açıkken alınır ve asla kaydedilmez veya gönderilmez.</translation>
    </message>
    <message>
        <source>GNOME keeps Super+Tab for its own switcher</source>
        <translation>GNOME, Super+Tab’ı kendi değiştiricisi için tutar</translation>
    </message>
    <message>
        <source>Not needed on X11. The window manager holds %1 for now, so Lumrik takes no keys</source>
        <extracomment>%1 is the switcher&apos;s shortcut, such as Alt+Tab or Super+Tab.</extracomment>
        <translation>X11&apos;de gerekmez. Pencere yöneticisi şu an %1 kısayolunu tutuyor, bu yüzden Lumrik hiçbir tuşu almaz</translation>
    </message>
</context>
<context>
    <name>lumrik::AppShell</name>
    <message>
        <source>Lumrik</source>
        <translation>Lumrik</translation>
    </message>
    <message>
        <source>Close Notch</source>
        <translation>Çentiği Kapat</translation>
    </message>
    <message>
        <source>Open Notch</source>
        <translation>Çentiği Aç</translation>
    </message>
    <message>
        <source>Price Alerts…</source>
        <translation>Fiyat Uyarıları…</translation>
    </message>
    <message>
        <source>Welcome Tour…</source>
        <translation>Hoş Geldiniz Turu…</translation>
    </message>
    <message>
        <source>Share Your Notch…</source>
        <translation>Çentiğinizi Paylaşın…</translation>
    </message>
    <message>
        <source>Send Feedback…</source>
        <translation>Geri Bildirim Gönder…</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Güncellemeleri Denetle…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Ayarlar…</translation>
    </message>
    <message>
        <source>Quit Lumrik</source>
        <translation>Lumrik&apos;ten Çık</translation>
    </message>
</context>
<context>
    <name>lumrik::AudioOutputButton</name>
    <message>
        <source>Output device</source>
        <translation>Çıkış aygıtı</translation>
    </message>
</context>
<context>
    <name>lumrik::AudioOutputPicker</name>
    <message>
        <source>Playing on %1</source>
        <translation>%1 üzerinde çalıyor</translation>
    </message>
</context>
<context>
    <name>lumrik::AudioOutputPickerView</name>
    <message>
        <source>Output device</source>
        <translation>Çıkış aygıtı</translation>
    </message>
    <message>
        <source>Turn on AirPlay speakers</source>
        <translation>AirPlay hoparlörlerini aç</translation>
    </message>
    <message>
        <source>Lumrik can have the sound server find the AirPlay speakers on your network, so they play right from here.</source>
        <translation>Lumrik, ses sunucusunun ağınızdaki AirPlay hoparlörlerini bulmasını sağlayarak onların doğrudan buradan çalmasını sağlayabilir.</translation>
    </message>
    <message>
        <source>Speakers that only speak AirPlay 2 cannot play.</source>
        <translation>Yalnızca AirPlay 2 konuşan hoparlörler çalamaz.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Devam</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Şimdi değil</translation>
    </message>
    <message>
        <source>Play Audio On</source>
        <translation>Sesi Şurada Çal</translation>
    </message>
    <message>
        <source>No output devices</source>
        <translation>Çıkış aygıtı yok</translation>
    </message>
    <message>
        <source>AirPlay</source>
        <translation>AirPlay</translation>
    </message>
    <message>
        <source>Looking for AirPlay…</source>
        <translation>AirPlay aranıyor…</translation>
    </message>
    <message>
        <source>No AirPlay speakers found</source>
        <translation>AirPlay hoparlörü bulunamadı</translation>
    </message>
    <message>
        <source>Sound Settings…</source>
        <translation>Ses Ayarları…</translation>
    </message>
    <message>
        <source>Not supported here</source>
        <translation>Burada desteklenmiyor</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Open Sound Settings</source>
        <translation>Ses Ayarlarını aç</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Bağlanıyor</translation>
    </message>
</context>
<context>
    <name>lumrik::BluetoothAccessorySettingsRows</name>
    <message>
        <source>Shows headphones and speakers in the notch as they connect, with battery levels</source>
        <translation>Kulaklıkları ve hoparlörleri bağlandıkça pil düzeyleriyle birlikte çentikte gösterir</translation>
    </message>
    <message>
        <source>Bluetooth is not available to Lumrik</source>
        <translation>Bluetooth, Lumrik için kullanılamıyor</translation>
    </message>
    <message>
        <source>Allow Bluetooth to show your devices</source>
        <translation>Bluetooth&apos;un aygıtlarınızı göstermesine izin verin</translation>
    </message>
    <message>
        <source>Lumrik only notices audio devices connecting and reads their name and battery. Nothing is paired or connected.</source>
        <translation>Lumrik yalnızca ses aygıtlarının bağlandığını fark eder ve adlarını ve pil düzeylerini okur. Hiçbir şey eşleştirilmez veya bağlanmaz.</translation>
    </message>
    <message>
        <source>Bluetooth is off or missing. Turn it on in your computer&apos;s Bluetooth settings, and your devices show as they connect.</source>
        <translation>Bluetooth kapalı veya yok. Bilgisayarınızın Bluetooth ayarlarından açın; aygıtlarınız bağlandıkça görünür.</translation>
    </message>
    <message>
        <source>Nothing leaves your computer.</source>
        <translation>Hiçbir şey bilgisayarınızdan dışarı çıkmaz.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Devam</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Ayarları Aç</translation>
    </message>
    <message>
        <source>Disconnections</source>
        <translation>Bağlantı kesilmeleri</translation>
    </message>
    <message>
        <source>Shows briefly in the notch when one disconnects</source>
        <translation>Bir aygıtın bağlantısı kesildiğinde çentikte kısa süre görünür</translation>
    </message>
    <message>
        <source>Show battery when the case opens</source>
        <translation>Kutu açıldığında pil düzeyini göster</translation>
    </message>
    <message>
        <source>Your AirPods or Beats, when you open the case right next to this computer</source>
        <translation>Kutuyu bu bilgisayarın hemen yanında açtığınızda AirPods veya Beats&apos;iniz</translation>
    </message>
    <message>
        <source>AirPods &amp; Bluetooth</source>
        <translation>AirPods ve Bluetooth</translation>
    </message>
</context>
<context>
    <name>lumrik::CalendarAgendaPage</name>
    <message>
        <source>Opens Calendar</source>
        <translation>Takvimi açar</translation>
    </message>
    <message>
        <source>has video call</source>
        <translation>görüntülü görüşme var</translation>
    </message>
    <message>
        <source>Open Calendar</source>
        <translation>Takvimi Aç</translation>
    </message>
    <message>
        <source>Install xdg-utils to join</source>
        <translation>Katılmak için xdg-utils kurun</translation>
    </message>
    <message>
        <source>Set a default browser to join</source>
        <translation>Varsayılan bir tarayıcı seçin</translation>
    </message>
    <message>
        <source>The meeting app didn’t open</source>
        <translation>Toplantı uygulaması açılmadı</translation>
    </message>
</context>
<context>
    <name>lumrik::CalendarModuleSettingsContent</name>
    <message>
        <source>Calendar</source>
        <translation>Takvim</translation>
    </message>
    <message>
        <source>Show your upcoming events in your notch navigation</source>
        <translation>Yaklaşan etkinliklerinizi çentik gezinmesinde gösterin</translation>
    </message>
    <message>
        <source>Off: Lumrik cannot read the calendar folders you chose</source>
        <translation>Kapalı: Lumrik seçtiğiniz takvim klasörlerini okuyamıyor</translation>
    </message>
    <message>
        <source>Off until you choose a calendar folder for Lumrik to read</source>
        <translation>Lumrik&apos;in okuyacağı bir takvim klasörü seçene kadar kapalı</translation>
    </message>
    <message>
        <source>Choose your calendar folder</source>
        <translation>Takvim klasörünüzü seçin</translation>
    </message>
    <message>
        <source>Lumrik reads the .ics files of a calendar folder (the one vdirsyncer or khal keeps) to show your events in the notch.</source>
        <translation>Lumrik, etkinliklerinizi çentikte göstermek için bir takvim klasörünün (vdirsyncer veya khal&apos;ın tuttuğu klasör) .ics dosyalarını okur.</translation>
    </message>
    <message>
        <source>Choose another calendar folder</source>
        <translation>Başka bir takvim klasörü seçin</translation>
    </message>
    <message>
        <source>Lumrik cannot read the calendar folders you chose. Choose one it may read, and your events show in the notch.</source>
        <translation>Lumrik seçtiğiniz takvim klasörlerini okuyamıyor. Okuyabileceği bir klasör seçin, etkinlikleriniz çentikte görünsün.</translation>
    </message>
    <message>
        <source>Your events stay on this computer.</source>
        <translation>Etkinlikleriniz bu bilgisayarda kalır.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Devam</translation>
    </message>
    <message>
        <source>Choose Folder…</source>
        <translation>Klasör Seç…</translation>
    </message>
</context>
<context>
    <name>lumrik::ChargingNotificationView</name>
    <message>
        <source>Charging</source>
        <translation>Şarj oluyor</translation>
    </message>
</context>
<context>
    <name>lumrik::ClipboardNotchView</name>
    <message>
        <source>Clear</source>
        <translation>Temizle</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>Nothing copied yet</source>
        <translation>Henüz bir şey kopyalanmadı</translation>
    </message>
    <message>
        <source>Hidden while your screen is shared</source>
        <translation>Ekranınız paylaşılırken gizli</translation>
    </message>
    <message>
        <source>Your clipboard comes back when sharing or recording stops.</source>
        <translation>Paylaşım veya kayıt durduğunda panonuz geri gelir.</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Kopyalandı</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Pano</translation>
    </message>
    <message>
        <source>Unpin “%1”</source>
        <translation>“%1” öğesinin sabitlemesini kaldır</translation>
    </message>
    <message>
        <source>Pin “%1”</source>
        <translation>“%1” öğesini sabitle</translation>
    </message>
    <message>
        <source>Text, links, images and files you copy show up here.
Copies marked as secret are never kept.</source>
        <translation>Kopyaladığınız metinler, bağlantılar, görseller ve dosyalar burada görünür.
Gizli olarak işaretlenen kopyalar asla saklanmaz.</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>Sabitlemeyi kaldır</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Sabitle</translation>
    </message>
    <message>
        <source>, pinned</source>
        <translation>, sabitlendi</translation>
    </message>
    <message>
        <source>Copies it to the clipboard</source>
        <translation>Panoya kopyalar</translation>
    </message>
    <message>
        <source>Clear everything but pinned items</source>
        <translation>Sabitlenenler dışındakileri temizle</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopyala</translation>
    </message>
    <message>
        <source>Pin to the top</source>
        <translation>En üste sabitle</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s)</source>
        <translation>
            <numerusform>%n öğe</numerusform>
        </translation>
    </message>
    <message>
        <source>Copies it to the clipboard as a new item</source>
        <translation>Panoya yeni bir öğe olarak kopyalar</translation>
    </message>
    <message>
        <source>Adds the event to your default calendar</source>
        <translation>Etkinliği varsayılan takviminize ekler</translation>
    </message>
    <message>
        <source>In progress</source>
        <translation>Sürüyor</translation>
    </message>
</context>
<context>
    <name>lumrik::ClipboardSettingsContent</name>
    <message>
        <source>Nothing in the history</source>
        <translation>Geçmişte hiçbir şey yok</translation>
    </message>
    <message>
        <source>1 item, pinned ones included</source>
        <translation>1 öge, sabitlenenler dahil</translation>
    </message>
    <message numerus="yes">
        <source>%n items, pinned ones included</source>
        <translation>
            <numerusform>%n öge, sabitlenenler dahil</numerusform>
        </translation>
    </message>
    <message>
        <source>Clipboard history</source>
        <translation>Pano geçmişi</translation>
    </message>
    <message>
        <source>Show what you copied lately in your notch navigation</source>
        <translation>Son kopyaladıklarınızı çentik gezinmesinde gösterin</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Geçmiş</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Sakla</translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n öğe</numerusform>
        </translation>
    </message>
    <message>
        <source>Pinned items stay until you unpin them</source>
        <translation>Sabitlenen ögeler, sabitlemeyi kaldırana kadar kalır</translation>
    </message>
    <message>
        <source>Hide while screen sharing</source>
        <translation>Ekran paylaşılırken gizle</translation>
    </message>
    <message>
        <source>While your screen is shared or recorded, the clipboard page and its banners show none of your items</source>
        <translation>Ekranınız paylaşılırken veya kaydedilirken pano sayfası ve afişleri ögelerinizin hiçbirini göstermez</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Temizle</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>Geçmişi temizle</translation>
    </message>
    <message>
        <source>History stays on this computer, in memory only: it is never saved, and it is gone when Lumrik quits or the module is turned off. Copies from password managers, and copies the program they come from marks as secret, are ignored; a password copied from an ordinary editor is kept like any text.</source>
        <translation>Geçmiş bu bilgisayarda yalnızca bellekte kalır: asla kaydedilmez ve Lumrik kapandığında ya da modül kapatıldığında silinir. Parola yöneticilerinden gelen kopyalar ve geldikleri programın gizli olarak işaretlediği kopyalar yok sayılır; sıradan bir düzenleyiciden kopyalanan bir parola her metin gibi saklanır.</translation>
    </message>
</context>
<context>
    <name>lumrik::CoinStripView</name>
    <message>
        <source>Add coin</source>
        <translation>Coin ekle</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>%1 öğesini kaldır</translation>
    </message>
    <message>
        <source>Shows its chart</source>
        <translation>Grafiğini gösterir</translation>
    </message>
    <message>
        <source>Edit watchlist</source>
        <translation>İzleme listesini düzenle</translation>
    </message>
    <message>
        <source>Move left</source>
        <translation>Sola taşı</translation>
    </message>
    <message>
        <source>Move right</source>
        <translation>Sağa taşı</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
</context>
<context>
    <name>lumrik::ColorPickerMenu</name>
    <message>
        <source>Pick a Color</source>
        <translation>Renk Seç</translation>
    </message>
    <message>
        <source>Pinned</source>
        <translation>Sabitlenenler</translation>
    </message>
    <message>
        <source>Recent Colors</source>
        <translation>Son Renkler</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Sabitle</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>Sabitlemeyi kaldır</translation>
    </message>
    <message>
        <source>Copy as</source>
        <translation>Kopyalama biçimi</translation>
    </message>
</context>
<context>
    <name>lumrik::ColorPickerSettingsContent</name>
    <message>
        <source>Click the eyedropper, then any color on your screen, and paste it anywhere. Esc cancels. Your recent colors are in the Clipboard page&apos;s header, or right-click the eyedropper. They stay on this computer.</source>
        <translation>Damlalığa, ardından ekranınızdaki herhangi bir renge tıklayın ve onu istediğiniz yere yapıştırın. Esc iptal eder. Son renkleriniz pano sayfasının üst kısmındadır; damlalığa sağ tıklayarak da görebilirsiniz. Bu bilgisayarda kalırlar.</translation>
    </message>
    <message>
        <source>Show in the notch</source>
        <translation>Çentikte göster</translation>
    </message>
    <message>
        <source>An eyedropper in your notch navigation. The shortcut works either way</source>
        <translation>Çentik gezinmesinde bir damlalık. Kısayol her iki durumda da çalışır</translation>
    </message>
    <message>
        <source>Copy as</source>
        <translation>Kopyalama biçimi</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Kısayol</translation>
    </message>
    <message>
        <source>Pick a color from anywhere</source>
        <translation>Herhangi bir yerden renk seçin</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Temizle</translation>
    </message>
    <message>
        <source>Recent colors</source>
        <extracomment>The number is the history&apos;s limit.</extracomment>
        <translation>Son renkler</translation>
    </message>
    <message numerus="yes">
        <source>Your last %n colors. Pinned ones stay until you unpin them</source>
        <translation>
            <numerusform>Son %n renginiz. Sabitlenenler, sabitlemeyi kaldırana kadar kalır</numerusform>
        </translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tuşlar</translation>
    </message>
    <message>
        <source>Picking is off: this Wayland desktop offers no color picker portal.</source>
        <translation>Renk seçme kapalı: Bu Wayland masaüstü bir renk seçici portalı sunmuyor.</translation>
    </message>
    <message>
        <source>Picking is off: this desktop offers no color picker portal. On sway and other wlroots desktops, install xdg-desktop-portal-wlr and slurp, keep PipeWire running, then start Lumrik again.</source>
        <translation>Renk seçme kapalı: bu masaüstü renk seçici portalı sunmuyor. sway ve diğer wlroots masaüstlerinde xdg-desktop-portal-wlr ile slurp’ü kurun, PipeWire’ı çalışır tutun ve Lumrik’i yeniden başlatın.</translation>
    </message>
    <message>
        <source>On this desktop the pick goes through xdg-desktop-portal-wlr, which needs PipeWire running and slurp installed.</source>
        <translation>Bu masaüstünde renk seçme xdg-desktop-portal-wlr üzerinden yapılır; bunun için PipeWire’ın çalışması ve slurp’ün kurulu olması gerekir.</translation>
    </message>
</context>
<context>
    <name>lumrik::ColorSamplerWindow</name>
    <message>
        <source>Pick a Color</source>
        <translation>Renk Seç</translation>
    </message>
    <message>
        <source>No color under the pointer</source>
        <translation>İşaretçinin altında renk yok</translation>
    </message>
    <message>
        <source>Red %1, green %2, blue %3</source>
        <extracomment>The colour under the colour picker&apos;s loupe, read out by a screen reader: its sRGB components, 0 to 255.</extracomment>
        <translation>Kırmızı %1, yeşil %2, mavi %3</translation>
    </message>
</context>
<context>
    <name>lumrik::CompactClockTimerView</name>
    <message>
        <source>Timer</source>
        <translation>Zamanlayıcı</translation>
    </message>
    <message>
        <source>Open Clock</source>
        <translation>Saat&apos;i Aç</translation>
    </message>
    <message>
        <source>+%1</source>
        <translation>+%1</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>%1 kaldı</translation>
    </message>
    <message>
        <source>%1, 1 more timer</source>
        <translation>%1, 1 zamanlayıcı daha</translation>
    </message>
    <message>
        <source>%1, %2 more timers</source>
        <translation>%1, %2 zamanlayıcı daha</translation>
    </message>
</context>
<context>
    <name>lumrik::CompactKeepAwakeView</name>
    <message>
        <source>Keep Awake</source>
        <translation>Uyanık Tut</translation>
    </message>
    <message>
        <source>On until you turn it off</source>
        <translation>Siz kapatana kadar açık</translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>The time keep-awake has left, e.g. &quot;1 hour, 30 minutes left&quot;</extracomment>
        <translation>%1 kaldı</translation>
    </message>
</context>
<context>
    <name>lumrik::CompactMusicView</name>
    <message>
        <source>•</source>
        <translation>•</translation>
    </message>
    <message>
        <source>Now Playing</source>
        <translation>Şu An Çalıyor</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Oynat</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Duraklat</translation>
    </message>
    <message>
        <source>Now playing, %1, %2</source>
        <translation>Şu an çalıyor, %1, %2</translation>
    </message>
</context>
<context>
    <name>lumrik::ConverterCurrencyCarousel</name>
    <message>
        <source>Currencies</source>
        <translation>Para birimleri</translation>
    </message>
</context>
<context>
    <name>lumrik::ConverterSettingsContent</name>
    <message>
        <source>Fiat rates are daily and kept for offline use; coin prices follow your crypto refresh interval.</source>
        <translation>İtibari para kurları günlüktür ve çevrimdışı kullanım için saklanır; coin fiyatları kripto yenileme aralığınızı izler.</translation>
    </message>
    <message>
        <source>Currency converter</source>
        <translation>Döviz çevirici</translation>
    </message>
    <message>
        <source>Show the converter in your notch navigation</source>
        <translation>Çeviriciyi çentik gezinmesinde gösterin</translation>
    </message>
    <message>
        <source>Currencies</source>
        <translation>Para birimleri</translation>
    </message>
    <message>
        <source>Turn one off to leave it out of the converter. One of them always stays on.</source>
        <translation>Çeviricinin dışında bırakmak için birini kapatın. Biri her zaman açık kalır.</translation>
    </message>
    <message>
        <source>Crypto</source>
        <translation>Kripto</translation>
    </message>
    <message>
        <source>The coins you track</source>
        <translation>Takip ettiğiniz coin&apos;ler</translation>
    </message>
    <message>
        <source>Fiat currencies</source>
        <translation>İtibari para birimleri</translation>
    </message>
    <message>
        <source>Dollar, euro and other world currencies</source>
        <translation>Dolar, avro ve diğer dünya para birimleri</translation>
    </message>
    <message>
        <source>Default pair</source>
        <translation>Varsayılan çift</translation>
    </message>
    <message>
        <source>From currency</source>
        <translation>Kaynak para birimi</translation>
    </message>
    <message>
        <source>To currency</source>
        <translation>Hedef para birimi</translation>
    </message>
</context>
<context>
    <name>lumrik::CryptoEmptyListView</name>
    <message>
        <source>Add coins</source>
        <translation>Coin ekle</translation>
    </message>
    <message>
        <source>No cryptocurrencies tracked</source>
        <translation>Takip edilen kripto para yok</translation>
    </message>
    <message>
        <source>Loading prices…</source>
        <translation>Fiyatlar yükleniyor…</translation>
    </message>
</context>
<context>
    <name>lumrik::CryptoHeroBand</name>
    <message>
        <source>Previous coin</source>
        <translation>Önceki coin</translation>
    </message>
    <message>
        <source>Next coin</source>
        <translation>Sonraki coin</translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>Approximate rate</source>
        <translation>Yaklaşık kur</translation>
    </message>
    <message>
        <source>Chart is offline</source>
        <translation>Grafik çevrimdışı</translation>
    </message>
    <message>
        <source>No chart for this token</source>
        <translation>Bu token için grafik yok</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%2 cinsinden %1</translation>
    </message>
</context>
<context>
    <name>lumrik::CryptoHeroChart</name>
    <message>
        <source>Price chart</source>
        <translation>Fiyat grafiği</translation>
    </message>
</context>
<context>
    <name>lumrik::CryptoSettingsContent</name>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n saniye</numerusform>
        </translation>
    </message>
    <message>
        <source>Get told when a coin crosses a price</source>
        <translation>Bir coin bir fiyatı geçtiğinde haber alın</translation>
    </message>
    <message>
        <source>1 alert</source>
        <translation>1 uyarı</translation>
    </message>
    <message numerus="yes">
        <source>%n alerts</source>
        <translation>
            <numerusform>%n uyarı</numerusform>
        </translation>
    </message>
    <message>
        <source>Crypto and Stocks each have their own section in the notch.</source>
        <translation>Kripto ve Hisseler&apos;in çentikte ayrı bölümleri vardır.</translation>
    </message>
    <message>
        <source>Coins and stocks share one section, Markets, in the notch. Stocks show once you add one.</source>
        <translation>Coin&apos;ler ve hisseler çentikte tek bir bölümü, Piyasalar&apos;ı paylaşır. Hisseler, bir tane eklediğinizde görünür.</translation>
    </message>
    <message>
        <source>Markets</source>
        <translation>Piyasalar</translation>
    </message>
    <message>
        <source>Coins and stocks in your notch</source>
        <translation>Çentiğinizde coin&apos;ler ve hisseler</translation>
    </message>
    <message>
        <source>Crypto module</source>
        <translation>Kripto modülü</translation>
    </message>
    <message>
        <source>Display cryptocurrency prices in your notch</source>
        <translation>Kripto para fiyatlarını çentiğinizde gösterin</translation>
    </message>
    <message>
        <source>Stocks module</source>
        <translation>Hisse modülü</translation>
    </message>
    <message>
        <source>Show stock prices in your notch</source>
        <translation>Hisse fiyatlarını çentiğinizde gösterin</translation>
    </message>
    <message>
        <source>Separate crypto and stocks</source>
        <translation>Kripto ve hisseleri ayır</translation>
    </message>
    <message>
        <source>Two sections in the notch instead of Markets</source>
        <translation>Çentikte Piyasalar yerine iki bölüm</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Görünüm</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Para birimi</translation>
    </message>
    <message>
        <source>Default display currency</source>
        <translation>Varsayılan görüntüleme para birimi</translation>
    </message>
    <message>
        <source>Closed notch</source>
        <translation>Kapalı çentik</translation>
    </message>
    <message>
        <source>Off, prices show only when you open the notch. Music and live activities still show in the closed notch.</source>
        <translation>Kapalıyken fiyatlar yalnızca çentiği açtığınızda görünür. Müzik ve canlı etkinlikler kapalı çentikte görünmeye devam eder.</translation>
    </message>
    <message>
        <source>Prices in the closed notch</source>
        <translation>Kapalı çentikte fiyatlar</translation>
    </message>
    <message>
        <source>Cycle coins automatically</source>
        <translation>Coin&apos;leri otomatik döndür</translation>
    </message>
    <message>
        <source>Rotate between your tracked coins. Off, it stays on the coin you picked</source>
        <translation>Takip ettiğiniz coin&apos;ler arasında sırayla geçer. Kapalıyken seçtiğiniz coin&apos;de kalır</translation>
    </message>
    <message>
        <source>Cycle interval</source>
        <translation>Döndürme aralığı</translation>
    </message>
    <message>
        <source>Time between coin rotations</source>
        <translation>Coin geçişleri arasındaki süre</translation>
    </message>
    <message>
        <source>Market data</source>
        <translation>Piyasa verileri</translation>
    </message>
    <message>
        <source>Prices come from Lumrik&apos;s price service (the same cached file for everyone; no coin list or identifier is sent), with exchanges contacted directly as backup. DEX tokens are priced from their on-chain trading pairs.</source>
        <translation>Fiyatlar Lumrik&apos;in fiyat hizmetinden gelir (herkes için aynı önbellek dosyası; hiçbir coin listesi veya tanımlayıcı gönderilmez), yedek olarak borsalara doğrudan başvurulur. DEX token&apos;larının fiyatı zincir üstündeki işlem çiftlerinden belirlenir.</translation>
    </message>
    <message>
        <source>Prices come straight from the exchanges. DEX tokens are priced from their on-chain trading pairs.</source>
        <translation>Fiyatlar doğrudan borsalardan gelir. DEX token&apos;larının fiyatı zincir üstündeki işlem çiftlerinden belirlenir.</translation>
    </message>
    <message>
        <source>Refresh interval</source>
        <translation>Yenileme aralığı</translation>
    </message>
    <message>
        <source>How often to update prices, and check price alerts</source>
        <translation>Fiyatların ne sıklıkla güncelleneceği ve fiyat uyarılarının denetleneceği</translation>
    </message>
    <message>
        <source>Price alerts</source>
        <translation>Fiyat uyarıları</translation>
    </message>
    <message>
        <source>A coin and its price beside the notch while it is closed</source>
        <translation>Çentik kapalıyken yanında bir coin ve fiyatı</translation>
    </message>
    <message>
        <source>Prices show</source>
        <translation>Fiyatlar gösterir</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Fiyat</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Değişim</translation>
    </message>
    <message>
        <source>The price in white, or the day&apos;s change: green when it rose, red when it fell</source>
        <translation>Beyaz renkte fiyatı ya da günün değişimini: yükseldiyse yeşil, düştüyse kırmızı</translation>
    </message>
    <message>
        <source>Crypto refresh interval</source>
        <translation>Kripto yenileme aralığı</translation>
    </message>
</context>
<context>
    <name>lumrik::CurrencyPickerOverlay</name>
    <message>
        <source>Search currencies</source>
        <translation>Para birimi ara</translation>
    </message>
    <message>
        <source>swaps</source>
        <translation>değiştirir</translation>
    </message>
    <message>
        <source>Price unavailable</source>
        <translation>Fiyat kullanılamıyor</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Kaynak</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Hedef</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Aranıyor…</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>Sonuç yok</translation>
    </message>
    <message>
        <source>Crypto</source>
        <translation>Kripto</translation>
    </message>
    <message>
        <source>Fiat</source>
        <translation>Fiat</translation>
    </message>
</context>
<context>
    <name>lumrik::DownloadNotificationSettingsRows</name>
    <message>
        <source>Choose the folder your browser saves downloads to</source>
        <translation>Tarayıcınızın indirilenleri kaydettiği klasörü seçin</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>İndirilenler</translation>
    </message>
    <message>
        <source>When a file finishes downloading, with Add to Tray and Show in Folder</source>
        <translation>Bir dosyanın indirilmesi bittiğinde, Tepsiye Ekle ve Klasörde Göster ile</translation>
    </message>
    <message>
        <source>Off: Lumrik can’t read this folder. Check its permissions, or choose another folder</source>
        <translation>Kapalı: Lumrik bu klasörü okuyamıyor. İzinlerini kontrol edin veya başka bir klasör seçin</translation>
    </message>
    <message>
        <source>Off until Lumrik may see this folder</source>
        <translation>Lumrik bu klasörü görebilene kadar kapalı</translation>
    </message>
    <message>
        <source>Let Lumrik see this folder</source>
        <translation>Lumrik&apos;in bu klasörü görmesine izin verin</translation>
    </message>
    <message>
        <source>Lumrik reads only the name, size and preview of new files in your downloads folder, to show the banner.</source>
        <translation>Lumrik, afişi göstermek için İndirilenler klasörünüzdeki yeni dosyaların yalnızca adını, boyutunu ve önizlemesini okur.</translation>
    </message>
    <message>
        <source>Lumrik can’t see this folder</source>
        <translation>Lumrik bu klasörü göremiyor</translation>
    </message>
    <message>
        <source>Check the folder’s permissions, or choose another folder.</source>
        <translation>Klasörün izinlerini kontrol edin veya başka bir klasör seçin.</translation>
    </message>
    <message>
        <source>Nothing leaves your computer.</source>
        <translation>Hiçbir şey bilgisayarınızdan dışarı çıkmaz.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Devam</translation>
    </message>
    <message>
        <source>Choose Folder…</source>
        <translation>Klasör Seç…</translation>
    </message>
    <message>
        <source>Use Downloads</source>
        <translation>İndirilenler&apos;i Kullan</translation>
    </message>
    <message>
        <source>Change…</source>
        <translation>Değiştir…</translation>
    </message>
    <message>
        <source>Downloads folder</source>
        <translation>İndirilenler klasörü</translation>
    </message>
    <message>
        <source>Folder not found</source>
        <translation>Klasör bulunamadı</translation>
    </message>
    <message>
        <source>Choose another folder, or go back to Downloads</source>
        <translation>Başka bir klasör seçin veya İndirilenler&apos;e geri dönün</translation>
    </message>
    <message>
        <source>%1. Lumrik only reads the name, size and preview of new files here, and nothing leaves your computer.</source>
        <translation>%1. Lumrik burada yalnızca yeni dosyaların adını, boyutunu ve önizlemesini okur ve hiçbir şey bilgisayarınızdan dışarı çıkmaz.</translation>
    </message>
</context>
<context>
    <name>lumrik::ExpandedConverterContent</name>
    <message>
        <source>Swap currencies</source>
        <translation>Para birimlerini değiştir</translation>
    </message>
    <message>
        <source>Search currencies</source>
        <translation>Para birimi ara</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Tutar</translation>
    </message>
    <message>
        <source>Convert from %1</source>
        <translation>%1 biriminden çevir</translation>
    </message>
    <message>
        <source>Convert to %1</source>
        <translation>%1 birimine çevir</translation>
    </message>
    <message>
        <source>FROM</source>
        <translation>KAYNAK</translation>
    </message>
    <message>
        <source>TO</source>
        <translation>HEDEF</translation>
    </message>
</context>
<context>
    <name>lumrik::ExpandedFileTrayContent</name>
    <message>
        <source>Files Tray</source>
        <translation>Dosya Tepsisi</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Temizle</translation>
    </message>
    <message>
        <source>Remove every file from the tray</source>
        <translation>Tepsideki tüm dosyaları kaldır</translation>
    </message>
    <message>
        <source>Release to add</source>
        <translation>Eklemek için bırakın</translation>
    </message>
    <message>
        <source>Nothing in the tray</source>
        <translation>Tepside hiçbir şey yok</translation>
    </message>
    <message>
        <source>Drop files on the notch to keep them close at hand</source>
        <translation>Dosyaları el altında tutmak için çentiğe bırakın</translation>
    </message>
    <message>
        <source>1 file</source>
        <translation>1 dosya</translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n dosya</numerusform>
        </translation>
    </message>
    <message>
        <source>They stay here until you quit Lumrik</source>
        <translation>Lumrik&apos;ten çıkana kadar burada kalırlar</translation>
    </message>
</context>
<context>
    <name>lumrik::ExpandedMusicContent</name>
    <message>
        <source>Shuffle On</source>
        <translation>Karışık Açık</translation>
    </message>
    <message>
        <source>Shuffle Off</source>
        <translation>Karışık Kapalı</translation>
    </message>
    <message>
        <source>Repeat One</source>
        <translation>Birini Tekrarla</translation>
    </message>
    <message>
        <source>Repeat On</source>
        <translation>Tekrar Açık</translation>
    </message>
    <message>
        <source>Repeat All</source>
        <translation>Tümünü Tekrarla</translation>
    </message>
    <message>
        <source>Repeat Off</source>
        <translation>Tekrar Kapalı</translation>
    </message>
    <message>
        <source>Back 15 seconds</source>
        <translation>15 saniye geri</translation>
    </message>
    <message>
        <source>Previous track</source>
        <translation>Önceki parça</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Duraklat</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Oynat</translation>
    </message>
    <message>
        <source>Forward 15 seconds</source>
        <translation>15 saniye ileri</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>Sonraki parça</translation>
    </message>
    <message>
        <source>Hide lyrics</source>
        <translation>Sözleri gizle</translation>
    </message>
    <message>
        <source>Show lyrics</source>
        <translation>Sözleri göster</translation>
    </message>
    <message>
        <source>Nothing playing</source>
        <translation>Hiçbir şey çalmıyor</translation>
    </message>
    <message>
        <source>Play something in a music player
and it shows up here.</source>
        <translation>Bir müzik çalarda bir şey çalın,
burada görünecek.</translation>
    </message>
    <message>
        <source>Now playing, %1</source>
        <translation>Şu an çalıyor, %1</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Karışık</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Tekrarla</translation>
    </message>
    <message>
        <source>Now playing, %1, %2</source>
        <translation>Şu an çalıyor, %1, %2</translation>
    </message>
    <message>
        <source>One</source>
        <extracomment>The repeat button&apos;s mode as a screen reader reads it after &quot;Repeat&quot;: the track repeats.</extracomment>
        <translation>Birini</translation>
    </message>
    <message>
        <source>On</source>
        <extracomment>The repeat button&apos;s mode as a screen reader reads it after &quot;Repeat&quot;.</extracomment>
        <translation>Açık</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tümünü</translation>
    </message>
    <message>
        <source>Off</source>
        <extracomment>The repeat button&apos;s mode as a screen reader reads it after &quot;Repeat&quot;.</extracomment>
        <translation>Kapalı</translation>
    </message>
</context>
<context>
    <name>lumrik::FaceEnrollmentRing</name>
    <message>
        <source>Face scan</source>
        <translation>Yüz taraması</translation>
    </message>
    <message>
        <source>%1 percent</source>
        <translation>Yüzde %1</translation>
    </message>
</context>
<context>
    <name>lumrik::FaceEnrollmentScan</name>
    <message>
        <source>No camera found. Open the lid or connect a camera.</source>
        <translation>Kamera bulunamadı. Kapağı açın veya bir kamera bağlayın.</translation>
    </message>
    <message>
        <source>That took too long. Try again in even light, about an arm’s length from the screen.</source>
        <translation>Çok uzun sürdü. Eşit ışıkta, ekrandan yaklaşık bir kol boyu uzakta yeniden deneyin.</translation>
    </message>
    <message>
        <source>Setup stopped because the screen locked.</source>
        <translation>Ekran kilitlendiği için kurulum durduruldu.</translation>
    </message>
    <message>
        <source>Something went wrong. Try again.</source>
        <translation>Bir sorun oluştu. Yeniden deneyin.</translation>
    </message>
    <message>
        <source>Your account can’t open the camera (it usually needs the video group).</source>
        <translation>Hesabınız kamerayı açamıyor (genellikle video grubunda olması gerekir).</translation>
    </message>
</context>
<context>
    <name>lumrik::FaceEnrollmentSheet</name>
    <message>
        <source>Set Up Face Unlock</source>
        <translation>Yüz Tanıma Kilidi&apos;ni Ayarla</translation>
    </message>
    <message>
        <source>Your Login Password</source>
        <translation>Oturum Açma Parolanız</translation>
    </message>
    <message>
        <source>Setting up a face asks for the password you log in with. The system checks it; Lumrik does not keep it.</source>
        <translation>Yüz kaydetmek için oturum açarken kullandığınız parola istenir. Sistem onu denetler; Lumrik saklamaz.</translation>
    </message>
    <message>
        <source>Login password</source>
        <translation>Oturum açma parolası</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Parola</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Vazgeç</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Devam</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Denetleniyor…</translation>
    </message>
    <message>
        <source>Camera: %1</source>
        <translation>Kamera: %1</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Yeniden Dene</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>İleri</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Bitti</translation>
    </message>
    <message>
        <source>Face Unlock Is Ready</source>
        <translation>Yüz Tanıma Kilidi Hazır</translation>
    </message>
    <message>
        <source>Here’s how to start it on the lock screen.</source>
        <translation>Kilit ekranında nasıl başlatacağınız aşağıda.</translation>
    </message>
</context>
<context>
    <name>lumrik::FaceUnlockAllowStep</name>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Your face</source>
        <translation>Yüzünüz</translation>
    </message>
    <message>
        <source>Allow Face Unlock</source>
        <translation>Yüz Tanıma Kilidi&apos;ne İzin Ver</translation>
    </message>
    <message>
        <source>Skip Face Unlock</source>
        <translation>Yüz Tanıma Kilidi&apos;ni Atla</translation>
    </message>
    <message>
        <source>Skipping turns Face Unlock off. Your face stays saved, so you can finish later by turning it on in Settings › Lock Screen.</source>
        <translation>Atlarsanız Yüz Tanıma Kilidi kapanır. Yüzünüz kayıtlı kalır; daha sonra Ayarlar › Kilit Ekranı bölümünden açarak tamamlayabilirsiniz.</translation>
    </message>
    <message>
        <source>Allowed</source>
        <translation>İzin verildi</translation>
    </message>
    <message>
        <source>Needed</source>
        <translation>Gerekli</translation>
    </message>
    <message>
        <source>Checking what Face Unlock needs…</source>
        <translation>Yüz Tanıma Kilidi&apos;nin gereksinimleri denetleniyor…</translation>
    </message>
    <message>
        <source>Set up your face first.</source>
        <translation>Önce yüzünüzü kaydedin.</translation>
    </message>
    <message>
        <source>Everything Face Unlock needs is in place.</source>
        <translation>Yüz Tanıma Kilidi&apos;nin ihtiyaç duyduğu her şey hazır.</translation>
    </message>
</context>
<context>
    <name>lumrik::FaceUnlockPage</name>
    <message>
        <source>Unlock with your face</source>
        <translation>Kilidi yüzünüzle açın</translation>
    </message>
    <message>
        <source>Come back to your computer, look at it and blink once.</source>
        <translation>Bilgisayarınıza dönün, ona bakın ve bir kez göz kırpın.</translation>
    </message>
    <message>
        <source>Stays on this computer</source>
        <translation>Bu bilgisayarda kalır</translation>
    </message>
    <message>
        <source>Your face template is kept in your login keyring. Nothing is uploaded.</source>
        <translation>Yüz şablonunuz oturum açma anahtarlığınızda tutulur. Hiçbir şey yüklenmez.</translation>
    </message>
    <message>
        <source>Camera for a few seconds</source>
        <translation>Kamera yalnızca birkaç saniye</translation>
    </message>
    <message>
        <source>Only when you come back to the lock screen. An ordinary camera has no depth sensor, so this is a convenience, not a fingerprint reader.</source>
        <translation>Yalnızca kilit ekranına döndüğünüzde. Sıradan bir kamerada derinlik sensörü yoktur; bu yüzden bu bir kolaylıktır, parmak izi okuyucu kadar güvenli değildir.</translation>
    </message>
    <message>
        <source>Set Up Face Unlock</source>
        <translation>Yüz Tanıma Kilidi&apos;ni Ayarla</translation>
    </message>
    <message>
        <source>Lumrik has no camera access.</source>
        <translation>Lumrik&apos;in kamera erişimi yok.</translation>
    </message>
    <message>
        <source>First, your login password</source>
        <translation>Önce oturum açma parolanız</translation>
    </message>
    <message>
        <source>Lumrik checks that you own this account before it saves your face. The password is not kept.</source>
        <translation>Lumrik, yüzünüzü kaydetmeden önce bu hesabın sahibi olduğunuzu denetler. Parola saklanmaz.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Parola</translation>
    </message>
    <message>
        <source>Login password</source>
        <translation>Oturum açma parolası</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Denetleniyor…</translation>
    </message>
    <message>
        <source>Look at the camera</source>
        <translation>Kameraya bakın</translation>
    </message>
    <message>
        <source>Turn your head slowly in a small circle.</source>
        <translation>Başınızı yavaşça küçük bir daire çizecek şekilde çevirin.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Vazgeç</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Yeniden Dene</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Devam</translation>
    </message>
    <message>
        <source>Starting the camera…</source>
        <translation>Kamera başlatılıyor…</translation>
    </message>
    <message>
        <source>%1 % done</source>
        <translation>%%1 tamamlandı</translation>
    </message>
    <message>
        <source>Your face is saved.</source>
        <translation>Yüzünüz kaydedildi.</translation>
    </message>
    <message>
        <source>Almost there</source>
        <translation>Neredeyse bitti</translation>
    </message>
    <message>
        <source>Face Unlock still needs a permission before it can start.</source>
        <translation>Yüz Tanıma Kilidi&apos;nin başlayabilmesi için hâlâ bir izin gerekiyor.</translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation>Yeniden Denetle</translation>
    </message>
    <message>
        <source>Face Unlock is on</source>
        <translation>Yüz Tanıma Kilidi açık</translation>
    </message>
    <message>
        <source>Look at your computer on the lock screen and blink once. Change it any time in Settings › Lock Screen.</source>
        <translation>Kilit ekranında bilgisayarınıza bakın ve bir kez göz kırpın. Bunu istediğiniz zaman Ayarlar › Kilit Ekranı bölümünden değiştirebilirsiniz.</translation>
    </message>
</context>
<context>
    <name>lumrik::FaceUnlockStartTips</name>
    <message>
        <source>At the lock screen, press Control twice quickly, on its own.</source>
        <translation>Kilit ekranında, başka bir tuşa basmadan Ctrl tuşuna hızlıca iki kez basın.</translation>
    </message>
    <message>
        <source>It also starts on its own</source>
        <translation>Kendiliğinden de başlar</translation>
    </message>
    <message>
        <source>When you come back to your computer, it looks for you by itself.</source>
        <translation>Bilgisayarınıza döndüğünüzde sizi kendiliğinden arar.</translation>
    </message>
    <message>
        <source>Then blink once</source>
        <translation>Ardından bir kez göz kırpın</translation>
    </message>
    <message>
        <source>Once your face is recognized, a blink unlocks your session.</source>
        <translation>Yüzünüz tanındığında bir kez göz kırpmanız oturumunuzun kilidini açar.</translation>
    </message>
    <message>
        <source>Double-tap Ctrl</source>
        <translation>Ctrl tuşuna iki kez basın</translation>
    </message>
</context>
<context>
    <name>lumrik::FinishPage</name>
    <message>
        <source>You’re all set</source>
        <translation>Her şey hazır</translation>
    </message>
    <message>
        <source>Lumrik lives in your notch now. Here is how to reach it.</source>
        <translation>Lumrik artık çentiğinizde. Ona nasıl ulaşacağınız aşağıda.</translation>
    </message>
    <message>
        <source>Hover the notch to open it. Move away to close.</source>
        <translation>Açmak için çentiğin üzerine gelin. Kapatmak için uzaklaşın.</translation>
    </message>
    <message>
        <source>Press %1 anywhere to open or close it.</source>
        <translation>Açmak veya kapatmak için herhangi bir yerde %1 tuşlarına basın.</translation>
    </message>
    <message>
        <source>The tray icon opens Settings, alerts and this tour again.</source>
        <translation>Tepsi simgesi Ayarlar&apos;ı, uyarıları ve bu turu yeniden açar.</translation>
    </message>
    <message>
        <source>Click the bell on a coin or stock to set a price alert.</source>
        <translation>Fiyat uyarısı ayarlamak için bir coin&apos;in veya hissenin üzerindeki zile tıklayın.</translation>
    </message>
    <message>
        <source>Left off: %1. Turn them on any time in Settings › Privacy.</source>
        <translation>Kapalı bırakılanlar: %1. Bunları istediğiniz zaman Ayarlar › Gizlilik bölümünden açabilirsiniz.</translation>
    </message>
</context>
<context>
    <name>lumrik::GuidedTourCard</name>
    <message>
        <source>Lumrik tour</source>
        <translation>Lumrik turu</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>Shows the previous step.</source>
        <translation>Önceki adımı gösterir.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>Ends the tour and opens Settings.</source>
        <translation>Turu bitirir ve Ayarlar&apos;ı açar.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>İleri</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Bitti</translation>
    </message>
    <message>
        <source>Skip tour</source>
        <translation>Turu atla</translation>
    </message>
    <message>
        <source>Ends the tour. Esc does the same.</source>
        <translation>Turu bitirir. Esc de aynısını yapar.</translation>
    </message>
    <message>
        <source>Part %1 of %2</source>
        <translation>Bölüm %1 / %2</translation>
    </message>
    <message>
        <source>Ends the tour.</source>
        <translation>Turu bitirir.</translation>
    </message>
    <message>
        <source>Shows the next step.</source>
        <translation>Sonraki adımı gösterir.</translation>
    </message>
    <message>
        <source>%1, %2. %3</source>
        <comment>the stop&apos;s title, where it is in the tour (Part 2 of 5), what the button does</comment>
        <translation>%1, %2. %3</translation>
    </message>
</context>
<context>
    <name>lumrik::KeepAwakeController</name>
    <message>
        <source>The charger was unplugged, so your computer can sleep again</source>
        <translation>Şarj cihazı çıkarıldı, bilgisayarınız yeniden uyku moduna geçebilir</translation>
    </message>
    <message>
        <source>The battery is below %1%, so your computer can sleep again</source>
        <translation>Pil %%1 düzeyinin altında, bilgisayarınız yeniden uyku moduna geçebilir</translation>
    </message>
    <message>
        <source>Your computer can sleep again</source>
        <translation>Bilgisayarınız yeniden uyku moduna geçebilir</translation>
    </message>
    <message>
        <source>Keep Awake ended</source>
        <translation>Uyanık Tut sona erdi</translation>
    </message>
    <message>
        <source>1 More Hour</source>
        <translation>1 Saat Daha</translation>
    </message>
    <message>
        <source>Keep Awake did not start</source>
        <translation>Uyanık Tut başlamadı</translation>
    </message>
    <message>
        <source>The battery is below %1%. Plug in, or change this in Settings › Extras</source>
        <translation>Pil %%1 düzeyinin altında. Şarj cihazını takın veya bunu Ayarlar › Ekstralar bölümünden değiştirin</translation>
    </message>
    <message>
        <source>Your computer did not allow it right now. Try again in a moment</source>
        <translation>Bilgisayarınız şu anda buna izin vermedi. Birazdan yeniden deneyin</translation>
    </message>
    <message>
        <source>Keeping your computer awake</source>
        <translation>Bilgisayarınız uyanık tutuluyor</translation>
    </message>
    <message>
        <source>Until you turn it off</source>
        <translation>Siz kapatana kadar</translation>
    </message>
    <message>
        <source>Keep Awake is off</source>
        <translation>Uyanık Tut kapalı</translation>
    </message>
    <message>
        <source>No logind or session manager runs here to hold off sleep. Log in to a full desktop session</source>
        <translation>Burada uykuyu engelleyecek logind ya da oturum yöneticisi çalışmıyor. Tam bir masaüstü oturumuna giriş yapın</translation>
    </message>
    <message>
        <source>The system refused to hold off sleep for your account. Ask your administrator</source>
        <translation>Sistem, hesabınızın uykuyu engellemesine izin vermedi. Yöneticinize danışın</translation>
    </message>
</context>
<context>
    <name>lumrik::KeepAwakeSettingsGroup</name>
    <message>
        <source>Keep Awake</source>
        <translation>Uyanık Tut</translation>
    </message>
    <message>
        <source>While it’s on, your computer doesn’t fall asleep on its own. Closing the lid may still put it to sleep. Also in the tray menu.</source>
        <translation>Açıkken bilgisayarınız kendiliğinden uyku moduna geçmez. Kapağı kapatmak yine de uyku moduna geçirebilir. Tepsi menüsünde de bulunur.</translation>
    </message>
    <message>
        <source>Until</source>
        <translation>Şu saate kadar</translation>
    </message>
    <message>
        <source>Today, or tomorrow once that time has passed</source>
        <translation>Bugün ya da o saat geçtiyse yarın</translation>
    </message>
    <message>
        <source>Keep the display on</source>
        <translation>Ekranı açık tut</translation>
    </message>
    <message>
        <source>Off, the screen can still dim and sleep while the computer stays awake</source>
        <translation>Kapalıyken bilgisayar uyanık kalsa da ekran kararabilir ve uyku moduna geçebilir</translation>
    </message>
    <message>
        <source>Battery level</source>
        <translation>Pil düzeyi</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%%1</translation>
    </message>
    <message>
        <source>Stop on low battery</source>
        <translation>Pil azalınca durdur</translation>
    </message>
    <message>
        <source>Ends on battery power below this level</source>
        <translation>Pille çalışırken bu düzeyin altında sona erer</translation>
    </message>
    <message>
        <source>Stop when unplugged</source>
        <translation>Şarj cihazı çıkarılınca durdur</translation>
    </message>
    <message>
        <source>Ends when the charger is disconnected</source>
        <translation>Şarj cihazı çıkarıldığında sona erer</translation>
    </message>
    <message>
        <source>Show in the notch</source>
        <translation>Çentikte göster</translation>
    </message>
    <message>
        <source>A cup and the time left in the closed notch while it’s on</source>
        <translation>Açıkken kapalı çentikte bir fincan ve kalan süre</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Kısayol</translation>
    </message>
    <message>
        <source>Turn Keep Awake on or off from anywhere</source>
        <translation>Uyanık Tut&apos;u her yerden açın veya kapatın</translation>
    </message>
    <message>
        <source>Keep your computer from falling asleep on its own</source>
        <translation>Bilgisayarınızın kendiliğinden uyku moduna geçmesini önleyin</translation>
    </message>
    <message>
        <source>On until you turn it off</source>
        <translation>Siz kapatana kadar açık</translation>
    </message>
    <message>
        <source>On · %1 left</source>
        <extracomment>The time left, e.g. &quot;On · 1 hour, 5 minutes left&quot;</extracomment>
        <translation>Açık · %1 kaldı</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Süre</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tuşlar</translation>
    </message>
</context>
<context>
    <name>lumrik::LockScreenSettingsContent</name>
    <message>
        <source>Your desktop’s lock screen shows nothing of other programs, so these stay off.</source>
        <translation>Masaüstünüzün kilit ekranı diğer programlardan hiçbir şey göstermez, bu yüzden bunlar kapalı kalır.</translation>
    </message>
    <message>
        <source>Show on lock screen</source>
        <translation>Kilit ekranında göster</translation>
    </message>
    <message>
        <source>Not available: nothing can be drawn above this desktop’s lock screen</source>
        <translation>Kullanılamaz: bu masaüstünün kilit ekranının üzerine hiçbir şey çizilemez</translation>
    </message>
    <message>
        <source>Music controls on lock screen</source>
        <translation>Kilit ekranında müzik denetimleri</translation>
    </message>
    <message>
        <source>Your desktop’s lock screen shows the player’s own controls</source>
        <translation>Masaüstünüzün kilit ekranı, çaların kendi denetimlerini gösterir</translation>
    </message>
    <message>
        <source>Face Unlock</source>
        <translation>Yüz Tanıma Kilidi</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Set Up for This Camera…</source>
        <translation>Bu Kamera İçin Ayarla…</translation>
    </message>
    <message>
        <source>Set Up Again</source>
        <translation>Yeniden Ayarla</translation>
    </message>
    <message>
        <source>Set Up…</source>
        <translation>Ayarla…</translation>
    </message>
    <message>
        <source>Start automatically when you return</source>
        <translation>Döndüğünüzde otomatik başlat</translation>
    </message>
    <message>
        <source>Moving the pointer, pressing a key or waking the display starts a quick scan</source>
        <translation>İmleci hareket ettirmek, bir tuşa basmak veya ekranı uyandırmak hızlı bir taramayı başlatır</translation>
    </message>
    <message>
        <source>Your face</source>
        <translation>Yüzünüz</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Automatic (%1)</source>
        <translation>Otomatik (%1)</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Otomatik</translation>
    </message>
    <message>
        <source>%1 (not connected)</source>
        <translation>%1 (bağlı değil)</translation>
    </message>
</context>
<context>
    <name>lumrik::MarketsPageView</name>
    <message>
        <source>Markets</source>
        <translation>Piyasalar</translation>
    </message>
</context>
<context>
    <name>lumrik::MediaKeyNotificationView</name>
    <message>
        <source>Volume</source>
        <translation>Ses</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Parlaklık</translation>
    </message>
    <message>
        <source>Muted</source>
        <translation>Sessiz</translation>
    </message>
</context>
<context>
    <name>lumrik::MusicLyricsView</name>
    <message>
        <source>Lyrics</source>
        <translation>Sözler</translation>
    </message>
    <message>
        <source>Loading lyrics</source>
        <translation>Sözler yükleniyor</translation>
    </message>
    <message>
        <source>No lyrics</source>
        <translation>Söz yok</translation>
    </message>
    <message>
        <source>Instrumental</source>
        <translation>Enstrümantal</translation>
    </message>
</context>
<context>
    <name>lumrik::MusicSettingsContent</name>
    <message>
        <source>When on, browser playback only appears for music services (%1, and more). Music apps are unaffected.</source>
        <translation>Açıkken tarayıcıdaki çalma yalnızca müzik hizmetleri (%1 ve diğerleri) için görünür. Müzik uygulamaları etkilenmez.</translation>
    </message>
    <message>
        <source>Works with Spotify, other music apps and music sites in your browser, detected automatically. No app needs to be chosen.</source>
        <translation>Spotify, diğer müzik uygulamaları ve tarayıcınızdaki müzik siteleriyle çalışır; otomatik olarak algılanır. Uygulama seçmeniz gerekmez.</translation>
    </message>
    <message>
        <source>Music module</source>
        <translation>Müzik modülü</translation>
    </message>
    <message>
        <source>Show the music player in your notch</source>
        <translation>Müzik çaları çentiğinizde gösterin</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Çalar</translation>
    </message>
    <message>
        <source>Show lyrics button</source>
        <translation>Şarkı sözü düğmesini göster</translation>
    </message>
    <message>
        <source>Synced lyrics, fetched only when shown</source>
        <translation>Eşzamanlı şarkı sözleri, yalnızca gösterildiğinde alınır</translation>
    </message>
    <message>
        <source>Show output device button</source>
        <translation>Çıkış aygıtı düğmesini göster</translation>
    </message>
    <message>
        <source>Pick where sound plays from the music page</source>
        <translation>Sesin nerede çalacağını müzik sayfasından seçin</translation>
    </message>
    <message>
        <source>Detect playback automatically</source>
        <translation>Çalmayı otomatik algıla</translation>
    </message>
    <message>
        <source>Switch to Music when playback is detected</source>
        <translation>Çalma algılandığında Müzik&apos;e geç</translation>
    </message>
    <message>
        <source>Browser playback</source>
        <translation>Tarayıcıda çalma</translation>
    </message>
    <message>
        <source>Music sites only</source>
        <translation>Yalnızca müzik siteleri</translation>
    </message>
    <message>
        <source>Ignore videos and other sites in your browser</source>
        <translation>Tarayıcınızdaki videoları ve diğer siteleri yok say</translation>
    </message>
</context>
<context>
    <name>lumrik::MusicVolumeButton</name>
    <message>
        <source>Volume</source>
        <translation>Ses</translation>
    </message>
    <message>
        <source>%1, muted</source>
        <translation>%1, sessiz</translation>
    </message>
    <message>
        <source>This output’s volume can’t be changed from this computer</source>
        <translation>Bu çıkışın sesi bu bilgisayardan değiştirilemez</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Sesi Aç</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Sessiz</translation>
    </message>
    <message>
        <source>Unavailable for this output</source>
        <translation>Bu çıkış için kullanılamıyor</translation>
    </message>
    <message>
        <source>Unmutes the sound</source>
        <translation>Sesi açar</translation>
    </message>
    <message>
        <source>Mutes the sound</source>
        <translation>Sesi kapatır</translation>
    </message>
</context>
<context>
    <name>lumrik::NotchDisplaySettingsGroup</name>
    <message>
        <source>Hidden: Lumrik shows only on the built-in display</source>
        <translation>Gizli: Lumrik yalnızca yerleşik ekranda görünür</translation>
    </message>
    <message>
        <source>Built-in display with a camera notch</source>
        <translation>Kamera çentikli yerleşik ekran</translation>
    </message>
    <message>
        <source>Built-in display</source>
        <translation>Yerleşik ekran</translation>
    </message>
    <message>
        <source>Main display</source>
        <translation>Ana ekran</translation>
    </message>
    <message>
        <source>External display</source>
        <translation>Harici ekran</translation>
    </message>
    <message>
        <source>Displays</source>
        <translation>Ekranlar</translation>
    </message>
    <message>
        <source>The island floats just below the centre of the top edge. Set the size and position of each style in Size &amp; position above. Displays you have not set keep the notch on a display with a camera notch, or on the main display when none has one.</source>
        <translation>Ada, üst kenarın ortasının hemen altında süzülür. Her stilin boyutunu ve konumunu yukarıdaki Boyut ve konum bölümünde ayarlayın. Ayarlamadığınız ekranlar çentiği kamera çentikli bir ekranda, yoksa ana ekranda gösterir.</translation>
    </message>
    <message>
        <source>Style on %1</source>
        <translation>%1 üzerindeki stil</translation>
    </message>
    <message>
        <source>Notch</source>
        <translation>Çentik</translation>
    </message>
    <message>
        <source>Island</source>
        <translation>Ada</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Gizle</translation>
    </message>
    <message>
        <source>Only on the built-in display</source>
        <translation>Yalnızca yerleşik ekranda</translation>
    </message>
    <message>
        <source>Other displays show nothing while the built-in display is on. With the lid closed, the choices above apply</source>
        <translation>Yerleşik ekran açıkken diğer ekranlar hiçbir şey göstermez. Kapak kapalıyken yukarıdaki seçimler geçerlidir</translation>
    </message>
</context>
<context>
    <name>lumrik::NotchHUDSettingsGroups</name>
    <message>
        <source>At %1 while on battery</source>
        <translation>Pildeyken %1 düzeyinde</translation>
    </message>
    <message>
        <source>Live activities</source>
        <translation>Canlı etkinlikler</translation>
    </message>
    <message>
        <source>Things the closed notch shows while they happen. A switch that is off stops that check completely.</source>
        <translation>Olurken kapalı çentiğin gösterdiği şeyler. Kapalı bir anahtar o denetimi tamamen durdurur.</translation>
    </message>
    <message>
        <source>Clock timers</source>
        <translation>Saat zamanlayıcıları</translation>
    </message>
    <message>
        <source>Off until Lumrik is allowed read access</source>
        <translation>Lumrik&apos;e okuma izni verilene kadar kapalı</translation>
    </message>
    <message>
        <source>Lumrik can’t read your Clock timers</source>
        <translation>Lumrik, Saat zamanlayıcılarınızı okuyamıyor</translation>
    </message>
    <message>
        <source>Your computer needs to allow read access to the Clock timers folder. Open it, give Lumrik read access, then come back.</source>
        <translation>Bilgisayarınızın Saat zamanlayıcıları klasörüne okuma izni vermesi gerekiyor. Klasörü açın, Lumrik&apos;e okuma izni verin ve geri dönün.</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Klasörü Aç</translation>
    </message>
    <message>
        <source>Volume and brightness</source>
        <translation>Ses ve parlaklık</translation>
    </message>
    <message>
        <source>Show the level while you change it</source>
        <translation>Değiştirirken düzeyi göster</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Şarj</translation>
    </message>
    <message>
        <source>Show the battery level when you connect the charger</source>
        <translation>Şarj cihazını taktığınızda pil düzeyini göster</translation>
    </message>
    <message>
        <source>Battery alerts</source>
        <translation>Pil uyarıları</translation>
    </message>
    <message>
        <source>Shown as a notification under the notch, with your notification sound.</source>
        <translation>Çentiğin altında, bildirim sesinizle birlikte bildirim olarak gösterilir.</translation>
    </message>
    <message>
        <source>Charger disconnected</source>
        <translation>Şarj cihazı çıkarıldı</translation>
    </message>
    <message>
        <source>When your computer starts running on battery</source>
        <translation>Bilgisayarınız pille çalışmaya başladığında</translation>
    </message>
    <message>
        <source>Low battery</source>
        <translation>Düşük pil</translation>
    </message>
    <message>
        <source>Fully charged</source>
        <translation>Tamamen şarj oldu</translation>
    </message>
    <message>
        <source>When the battery is full while connected</source>
        <translation>Takılıyken pil dolduğunda</translation>
    </message>
    <message>
        <source>Counts down the timers written to %1</source>
        <translation>%1 klasörüne yazılan zamanlayıcıları geri sayar</translation>
    </message>
    <message>
        <source>Lumrik only reads the timers in that folder.</source>
        <translation>Lumrik yalnızca o klasördeki zamanlayıcıları okur.</translation>
    </message>
</context>
<context>
    <name>lumrik::NotchNotificationBannerView</name>
    <message>
        <source>Dismiss</source>
        <translation>Kapat</translation>
    </message>
</context>
<context>
    <name>lumrik::NotchNotificationDismissButton</name>
    <message>
        <source>Dismiss</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Dismiss notification</source>
        <translation>Bildirimi kapat</translation>
    </message>
</context>
<context>
    <name>lumrik::NotchPageStack</name>
    <message>
        <source>All modules are off</source>
        <translation>Tüm modüller kapalı</translation>
    </message>
    <message>
        <source>Turn on a module in Settings.</source>
        <translation>Ayarlar&apos;da bir modül açın.</translation>
    </message>
</context>
<context>
    <name>lumrik::NotchSearchPanel</name>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
</context>
<context>
    <name>lumrik::NotchView</name>
    <message>
        <source>Could not read dropped files</source>
        <translation>Bırakılan dosyalar okunamadı</translation>
    </message>
</context>
<context>
    <name>lumrik::NotificationBannerSettingsGroup</name>
    <message>
        <source>Banners</source>
        <translation>Afişler</translation>
    </message>
    <message>
        <source>Shown in or under the notch as they happen. Price alerts and meeting reminders are set in Price Alerts and Calendar.</source>
        <translation>Olduklarında çentikte veya altında gösterilir. Fiyat uyarıları ve toplantı hatırlatıcıları Fiyat Uyarıları ve Takvim bölümlerinde ayarlanır.</translation>
    </message>
</context>
<context>
    <name>lumrik::NotificationSettingsGroup</name>
    <message>
        <source>Sound</source>
        <translation>Ses</translation>
    </message>
    <message>
        <source>Notification sound</source>
        <translation>Bildirim sesi</translation>
    </message>
    <message>
        <source>Plays when a notification appears</source>
        <translation>Bir bildirim göründüğünde çalar</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Önizle</translation>
    </message>
    <message>
        <source>Test notification</source>
        <translation>Deneme bildirimi</translation>
    </message>
    <message>
        <source>Shows a sample banner under the notch, with its sound</source>
        <translation>Çentiğin altında sesiyle birlikte örnek bir afiş gösterir</translation>
    </message>
    <message>
        <source>Price alerts and meeting reminders appear under the notch. The sound follows your desktop&apos;s event sound volume. It stays quiet when event sounds are off.</source>
        <translation>Fiyat uyarıları ve toplantı hatırlatıcıları çentiğin altında görünür. Ses, masaüstünüzün olay sesi düzeyini izler. Olay sesleri kapalıyken sessiz kalır.</translation>
    </message>
    <message>
        <source>Price alerts and meeting reminders appear under the notch. The sound follows your desktop&apos;s event sound volume. Event sounds are off in your desktop&apos;s sound settings, so it stays silent.</source>
        <translation>Fiyat uyarıları ve toplantı hatırlatıcıları çentiğin altında görünür. Ses, masaüstünüzün olay sesi düzeyini izler. Olay sesleri masaüstünüzün ses ayarlarında kapalı olduğundan sessiz kalır.</translation>
    </message>
    <message>
        <source>This is a Lumrik notification</source>
        <translation>Bu bir Lumrik bildirimidir</translation>
    </message>
    <message>
        <source>Price alerts and meeting reminders look like this</source>
        <translation>Fiyat uyarıları ve toplantı hatırlatıcıları böyle görünür</translation>
    </message>
</context>
<context>
    <name>lumrik::OnboardingFooter</name>
    <message>
        <source>Back</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Devam</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Şimdi Değil</translation>
    </message>
    <message>
        <source>Skip Face Unlock</source>
        <translation>Yüz Tanıma Kilidi&apos;ni Atla</translation>
    </message>
    <message>
        <source>Start Using Lumrik</source>
        <translation>Lumrik&apos;i Kullanmaya Başla</translation>
    </message>
    <message>
        <source>Get Started</source>
        <translation>Başlayın</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Adım %1 / %2</translation>
    </message>
</context>
<context>
    <name>lumrik::OnboardingView</name>
    <message>
        <source>Skip the tour</source>
        <translation>Turu atla</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>the step&apos;s title, then which step it is (Step 2 of 5)</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Close the tour</source>
        <translation>Turu kapat</translation>
    </message>
</context>
<context>
    <name>lumrik::OnboardingWindow</name>
    <message>
        <source>Welcome to Lumrik</source>
        <translation>Lumrik&apos;e Hoş Geldiniz</translation>
    </message>
</context>
<context>
    <name>lumrik::PermissionGatedSwitch</name>
    <message>
        <source>Not now</source>
        <translation>Şimdi değil</translation>
    </message>
</context>
<context>
    <name>lumrik::PersonalizePage</name>
    <message>
        <source>Make it yours</source>
        <translation>Kendinize göre ayarlayın</translation>
    </message>
    <message>
        <source>Pick what lives in your notch. You can change all of this later in Settings.</source>
        <translation>Çentiğinizde nelerin yer alacağını seçin. Bunların hepsini daha sonra Ayarlar&apos;dan değiştirebilirsiniz.</translation>
    </message>
    <message>
        <source>Coins you follow</source>
        <translation>Takip ettiğiniz coin&apos;ler</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Para birimi</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Müzik</translation>
    </message>
    <message>
        <source>Converter</source>
        <translation>Çevirici</translation>
    </message>
    <message>
        <source>Tray icon</source>
        <translation>Tepsi simgesi</translation>
    </message>
    <message>
        <source>Modules</source>
        <translation>Modüller</translation>
    </message>
</context>
<context>
    <name>lumrik::PriceAlertBellButton</name>
    <message>
        <source>Set a price alert</source>
        <translation>Fiyat uyarısı kur</translation>
    </message>
    <message>
        <source>Price alerts, %1 active</source>
        <translation>Fiyat uyarıları, %1 etkin</translation>
    </message>
</context>
<context>
    <name>lumrik::PriceAlertComposer</name>
    <message>
        <source>%1 alert</source>
        <translation>%1 uyarısı</translation>
    </message>
    <message>
        <source>now %1</source>
        <translation>şu an %1</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Bir kez</translation>
    </message>
    <message>
        <source>Notify once, then keep the alert as triggered</source>
        <translation>Bir kez bildir, sonra uyarıyı tetiklendi olarak tut</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Tekrarla</translation>
    </message>
    <message>
        <source>Notify every time the price crosses the target, at most once an hour</source>
        <translation>Fiyat hedefi her geçtiğinde bildir, en fazla saatte bir</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Target price</source>
        <translation>Hedef fiyat</translation>
    </message>
    <message>
        <source>Set alert</source>
        <translation>Uyarı kur</translation>
    </message>
    <message>
        <source>Notifications are off, so alerts show under the notch only.</source>
        <translation>Bildirimler kapalı, bu yüzden uyarılar yalnızca çentiğin altında görünür.</translation>
    </message>
    <message>
        <source>Re-arm alert</source>
        <translation>Uyarıyı yeniden kur</translation>
    </message>
    <message>
        <source>Delete alert</source>
        <translation>Uyarıyı sil</translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation>Tekrarlanır</translation>
    </message>
</context>
<context>
    <name>lumrik::PrivacyPage</name>
    <message>
        <source>Headphones &amp; Bluetooth</source>
        <translation>Kulaklıklar ve Bluetooth</translation>
    </message>
    <message>
        <source>To show your headphones and speakers, with their battery, when they connect.</source>
        <translation>Kulaklıklarınızı ve hoparlörlerinizi bağlandıklarında pil düzeyleriyle birlikte göstermek için.</translation>
    </message>
    <message>
        <source>Download banners</source>
        <translation>İndirme afişleri</translation>
    </message>
    <message>
        <source>To say when a download finishes. Only new files’ name, size and preview are read.</source>
        <translation>Bir indirme bittiğinde haber vermek için. Yalnızca yeni dosyaların adı, boyutu ve önizlemesi okunur.</translation>
    </message>
    <message>
        <source>Waiting for an answer</source>
        <translation>Yanıt bekleniyor</translation>
    </message>
    <message>
        <source>Private by design</source>
        <translation>Tasarımı gereği gizlilik odaklı</translation>
    </message>
    <message>
        <source>Prices, music and your notch work without any permission.</source>
        <translation>Fiyatlar, müzik ve çentiğiniz hiçbir izin olmadan çalışır.</translation>
    </message>
    <message>
        <source>Asked only when needed</source>
        <translation>Yalnızca gerektiğinde sorulur</translation>
    </message>
    <message>
        <source>Turn on Face Unlock, the window switcher or a price alert and Lumrik first says why it needs a permission.</source>
        <translation>Yüz Tanıma Kilidi&apos;ni, pencere değiştiriciyi veya bir fiyat uyarısını açtığınızda Lumrik önce neden bir izne ihtiyaç duyduğunu söyler.</translation>
    </message>
    <message>
        <source>Stays on this computer</source>
        <translation>Bu bilgisayarda kalır</translation>
    </message>
    <message>
        <source>Your files, music, calendar and camera stay on this computer. Prices are public market data, fetched with no account.</source>
        <translation>Dosyalarınız, müziğiniz, takviminiz ve kameranız bu bilgisayarda kalır. Fiyatlar, hesap olmadan alınan herkese açık piyasa verileridir.</translation>
    </message>
    <message>
        <source>A few permissions</source>
        <translation>Birkaç izin</translation>
    </message>
    <message>
        <source>Prices, music and your notch need none. These features are on, and need your OK to work.</source>
        <translation>Fiyatlar, müzik ve çentiğiniz izin gerektirmez. Bu özellikler açık ve çalışmaları için onayınız gerekiyor.</translation>
    </message>
    <message>
        <source>Your files, music, calendar and camera stay on this computer</source>
        <translation>Dosyalarınız, müziğiniz, takviminiz ve kameranız bu bilgisayarda kalır</translation>
    </message>
    <message>
        <source>Share anonymous usage counts</source>
        <translation>Anonim kullanım sayılarını paylaş</translation>
    </message>
    <message>
        <source>A few counts, such as which of these pages were seen, help improve Lumrik. Nothing you read, play or type is in them.</source>
        <translation>Bu sayfalardan hangilerinin görüldüğü gibi birkaç sayı, Lumrik&apos;i geliştirmeye yardımcı olur. Okuduğunuz, çaldığınız veya yazdığınız hiçbir şey bunlarda yer almaz.</translation>
    </message>
    <message>
        <source>Settings › Privacy shows every permission, and where to change it.</source>
        <translation>Ayarlar › Gizlilik her izni ve nereden değiştirileceğini gösterir.</translation>
    </message>
    <message>
        <source>Allowed</source>
        <translation>İzin verildi</translation>
    </message>
    <message>
        <source>Not allowed</source>
        <translation>İzin verilmedi</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Bulunamadı</translation>
    </message>
    <message>
        <source>Off for now</source>
        <translation>Şimdilik kapalı</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Şimdi değil</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>İzin Ver</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a permission&apos;s button as a screen reader reads it: its text, the permission</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Skip a permission here and it stays off until you turn it on in Settings › Privacy, which shows every permission.</source>
        <translation>Burada bir izni atlarsanız, Ayarlar › Gizlilik bölümünden açana kadar kapalı kalır; tüm izinler orada görünür.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a permission&apos;s row as a screen reader reads its answer: the permission, the answer</comment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>lumrik::ProgressBarView</name>
    <message>
        <source>Playback position</source>
        <translation>Oynatma konumu</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>The spoken position of the playback bar: elapsed time of the track&apos;s length, both spelled out.</extracomment>
        <translation>%1, toplam %2</translation>
    </message>
</context>
<context>
    <name>lumrik::QuitAllService</name>
    <message>
        <source>Locking the screen…</source>
        <translation>Ekran kilitleniyor…</translation>
    </message>
    <message>
        <source>Going to sleep…</source>
        <translation>Uyku moduna geçiliyor…</translation>
    </message>
    <message numerus="yes">
        <source>Quitting %n apps and sleeping…</source>
        <translation>
            <numerusform>%n uygulama kapatılıyor ve uyku moduna geçiliyor…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Quitting %n apps and locking…</source>
        <translation>
            <numerusform>%n uygulama kapatılıyor ve ekran kilitleniyor…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Quitting %n apps…</source>
        <translation>
            <numerusform>%n uygulama kapatılıyor…</numerusform>
        </translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Uyku</translation>
    </message>
    <message>
        <source>Lock screen</source>
        <translation>Ekranı kilitle</translation>
    </message>
    <message>
        <source>Nothing</source>
        <translation>Hiçbir şey</translation>
    </message>
    <message numerus="yes">
        <source>In %n s. Press %1 to go now</source>
        <translation>
            <numerusform>%n sn sonra. Hemen yapmak için %1 tuşlarına basın</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Vazgeç</translation>
    </message>
    <message>
        <source>%1 of %2 left…</source>
        <extracomment>Applications still open of those asked to quit, e.g. &quot;2 of 3 left…&quot;</extracomment>
        <translation>%2 uygulamadan %1 tanesi kaldı…</translation>
    </message>
    <message>
        <source>an app</source>
        <translation>bir uygulama</translation>
    </message>
    <message>
        <source>Waiting for %1</source>
        <translation>%1 bekleniyor</translation>
    </message>
    <message numerus="yes">
        <source>Waiting for %1 and %n more</source>
        <translation>
            <numerusform>%1 ve %n uygulama daha bekleniyor</numerusform>
        </translation>
    </message>
    <message>
        <source>It may be asking to save. Nothing is force-quit</source>
        <translation>Kaydetmek isteyip istemediğinizi soruyor olabilir. Hiçbir şey zorla kapatılmaz</translation>
    </message>
    <message>
        <source>Sleep anyway</source>
        <translation>Yine de uyut</translation>
    </message>
    <message>
        <source>Lock anyway</source>
        <translation>Yine de kilitle</translation>
    </message>
    <message>
        <source>No apps to quit</source>
        <translation>Kapatılacak uygulama yok</translation>
    </message>
    <message>
        <source>The file manager, Lumrik and the apps you keep open stay</source>
        <translation>Dosya yöneticisi, Lumrik ve açık tuttuğunuz uygulamalar açık kalır</translation>
    </message>
    <message numerus="yes">
        <source>Quit %n apps</source>
        <translation>
            <numerusform>%n uygulama kapatıldı</numerusform>
        </translation>
    </message>
    <message>
        <source>The computer did not go to sleep</source>
        <translation>Bilgisayar uyku moduna geçmedi</translation>
    </message>
    <message>
        <source>The system refused to suspend. Use your desktop&apos;s own Suspend</source>
        <translation>Sistem askıya almayı reddetti. Masaüstünüzün kendi Askıya Al seçeneğini kullanın</translation>
    </message>
</context>
<context>
    <name>lumrik::QuitAllSettingsGroup</name>
    <message>
        <source>Quit All &amp; Sleep</source>
        <translation>Tümünü Kapat ve Uyut</translation>
    </message>
    <message>
        <source>Apps are asked to quit as with their close button: one asking to save keeps the computer awake until you answer, and nothing is ever force-quit. Close the banner to stay awake. The file manager and Lumrik always stay open.</source>
        <translation>Uygulamalardan, kapat düğmelerine basılmış gibi kapanmaları istenir: kaydetmeyi soran bir uygulama siz yanıtlayana kadar bilgisayarı uyanık tutar ve hiçbir şey zorla kapatılmaz. Uyanık kalmak için afişi kapatın. Dosya yöneticisi ve Lumrik her zaman açık kalır.</translation>
    </message>
    <message>
        <source>Quit every open app with one shortcut, then put the computer to sleep</source>
        <translation>Tek bir kısayolla tüm açık uygulamaları kapatın, ardından bilgisayarı uyku moduna alın</translation>
    </message>
    <message>
        <source>Once every app has quit, the computer sleeps</source>
        <translation>Tüm uygulamalar kapandığında bilgisayar uyku moduna geçer</translation>
    </message>
    <message>
        <source>The display sleeps and the screen locks, while downloads and music keep going</source>
        <translation>Ekran kapanır ve kilitlenir; indirmeler ve müzik devam eder</translation>
    </message>
    <message>
        <source>Just quit the apps</source>
        <translation>Yalnızca uygulamaları kapat</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Kısayol</translation>
    </message>
    <message>
        <source>Press it again during the countdown to skip it</source>
        <translation>Geri sayımı atlamak için geri sayım sırasında yeniden basın</translation>
    </message>
    <message>
        <source>After quitting</source>
        <translation>Kapattıktan sonra</translation>
    </message>
    <message>
        <source>Add app</source>
        <translation>Uygulama ekle</translation>
    </message>
    <message>
        <source>No other app is running</source>
        <translation>Çalışan başka uygulama yok</translation>
    </message>
    <message>
        <source>Add a running app</source>
        <translation>Çalışan bir uygulama ekle</translation>
    </message>
    <message>
        <source>Keep open</source>
        <translation>Açık tut</translation>
    </message>
    <message>
        <source>Apps listed here are left running</source>
        <translation>Burada listelenen uygulamalar çalışmaya devam eder</translation>
    </message>
    <message>
        <source>Quit %1 too</source>
        <translation>%1 uygulamasını da kapat</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>%1 ögesini kaldır</translation>
    </message>
</context>
<context>
    <name>lumrik::RecentColorsStrip</name>
    <message>
        <source>Recent Colors</source>
        <translation>Son Renkler</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>Sabitlemeyi kaldır</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Sabitle</translation>
    </message>
</context>
<context>
    <name>lumrik::RecentPairChip</name>
    <message>
        <source>Recent pair: %1 to %2</source>
        <translation>Son çift: %1 → %2</translation>
    </message>
</context>
<context>
    <name>lumrik::RemoteNoticeSettingsGroup</name>
    <message>
        <source>Notices</source>
        <translation>Duyurular</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Güncelle</translation>
    </message>
    <message>
        <source>Update recommended</source>
        <translation>Güncelleme önerilir</translation>
    </message>
    <message>
        <source>This version of Lumrik is out of date. Updating brings the latest fixes.</source>
        <translation>Lumrik&apos;in bu sürümü eski. Güncellemek en son düzeltmeleri getirir.</translation>
    </message>
    <message>
        <source>Learn More</source>
        <translation>Daha Fazla Bilgi</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Kapat</translation>
    </message>
</context>
<context>
    <name>lumrik::SettingsPermissionPrePrompt</name>
    <message>
        <source>Allow…</source>
        <translation>İzin Ver…</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Devam</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Şimdi değil</translation>
    </message>
</context>
<context>
    <name>lumrik::SettingsWindow</name>
    <message>
        <source>Lumrik Settings</source>
        <translation>Lumrik Ayarları</translation>
    </message>
</context>
<context>
    <name>lumrik::ShareNotchView</name>
    <message>
        <source>Share your notch</source>
        <translation>Çentiğinizi paylaşın</translation>
    </message>
    <message>
        <source>A picture of your notch for X, or anywhere else.</source>
        <translation>X veya başka bir yer için çentiğinizin bir resmi.</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Sayfa</translation>
    </message>
    <message>
        <source>Show the song playing now</source>
        <translation>Şu an çalan şarkıyı göster</translation>
    </message>
    <message>
        <source>Post on X</source>
        <translation>X&apos;te Paylaş</translation>
    </message>
    <message>
        <source>Copy Image</source>
        <translation>Görüntüyü Kopyala</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>Kaydet…</translation>
    </message>
    <message>
        <source>The card shows the song playing now. Everything else on it is public market prices or samples.</source>
        <translation>Kart şu an çalan şarkıyı gösterir. Üzerindeki diğer her şey herkese açık piyasa fiyatları veya örneklerdir.</translation>
    </message>
    <message>
        <source>Only public market prices and samples are on the card: Calendar and Music show a made-up day and song.</source>
        <translation>Kartta yalnızca herkese açık piyasa fiyatları ve örnekler yer alır: Takvim ve Müzik uydurma bir gün ve şarkı gösterir.</translation>
    </message>
    <message>
        <source>Save the card</source>
        <translation>Kartı kaydet</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG görüntüsü (*.png)</translation>
    </message>
    <message>
        <source>Preview of the card: the notch on its %1 page</source>
        <translation>Kartın önizlemesi: %1 sayfasındaki çentik</translation>
    </message>
    <message>
        <source>Preview of the card: the notch on its %1 page, with %2</source>
        <translation>Kartın önizlemesi: %1 sayfasındaki çentik, %2 ile</translation>
    </message>
    <message>
        <source>Image copied — paste it into your post (Ctrl+V).</source>
        <translation>Görüntü kopyalandı — gönderinize yapıştırın (Ctrl+V).</translation>
    </message>
    <message>
        <source>Image copied.</source>
        <translation>Görüntü kopyalandı.</translation>
    </message>
    <message>
        <source>Image saved.</source>
        <translation>Görüntü kaydedildi.</translation>
    </message>
    <message>
        <source>The image couldn’t be made. Try again.</source>
        <translation>Görüntü oluşturulamadı. Yeniden deneyin.</translation>
    </message>
    <message>
        <source>Not copied. Try the copy again.</source>
        <translation>Kopyalanmadı. Yeniden kopyalayın.</translation>
    </message>
</context>
<context>
    <name>lumrik::ShareNotchWindow</name>
    <message>
        <source>Share Your Notch</source>
        <translation>Çentiğinizi Paylaşın</translation>
    </message>
</context>
<context>
    <name>lumrik::StockHeroBand</name>
    <message>
        <source>Chart is offline</source>
        <translation>Grafik çevrimdışı</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Önceki</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Sonraki</translation>
    </message>
    <message>
        <source>Price chart</source>
        <translation>Fiyat grafiği</translation>
    </message>
</context>
<context>
    <name>lumrik::StocksPageView</name>
    <message>
        <source>Stocks</source>
        <translation>Hisseler</translation>
    </message>
</context>
<context>
    <name>lumrik::StocksSettingsContent</name>
    <message>
        <source>Your stocks</source>
        <translation>Hisseleriniz</translation>
    </message>
    <message>
        <source>Search stocks</source>
        <translation>Hisse ara</translation>
    </message>
    <message>
        <source>Add by name or symbol, like Apple or 0700.HK</source>
        <translation>Ad veya sembolle ekleyin, örneğin Apple ya da 0700.HK</translation>
    </message>
    <message>
        <source>Stocks in the closed notch</source>
        <translation>Kapalı çentikteki hisseler</translation>
    </message>
    <message>
        <source>Stocks join the coins in the closed notch’s rotation.</source>
        <translation>Hisseler, kapalı çentikteki coin dönüşüne katılır.</translation>
    </message>
    <message>
        <source>Stock prices in the closed notch</source>
        <translation>Kapalı çentikte hisse fiyatları</translation>
    </message>
    <message>
        <source>A stock and its change in the closed notch</source>
        <translation>Kapalı çentikte bir hisse ve değişimi</translation>
    </message>
    <message>
        <source>Stock market data</source>
        <translation>Borsa verileri</translation>
    </message>
    <message>
        <source>Prices come from Yahoo Finance, asked by this computer, with Lumrik’s price service as backup; they update only while a stock’s market is open. Most markets outside the US are about 15 minutes behind. The last prices are kept on this computer, so they show offline.</source>
        <translation>Fiyatlar, bu bilgisayarın sorduğu Yahoo Finance&apos;ten gelir; yedek olarak Lumrik&apos;in fiyat hizmeti kullanılır. Yalnızca hissenin piyasası açıkken güncellenir. ABD dışındaki çoğu piyasa yaklaşık 15 dakika geriden gelir. Son fiyatlar bu bilgisayarda tutulur, bu yüzden çevrimdışıyken de görünür.</translation>
    </message>
    <message>
        <source>Refresh interval</source>
        <translation>Yenileme aralığı</translation>
    </message>
    <message>
        <source>How often to update open markets, and check stock alerts</source>
        <translation>Açık piyasaların ne sıklıkla güncelleneceği ve hisse uyarılarının denetleneceği</translation>
    </message>
    <message>
        <source>Stock alerts</source>
        <translation>Hisse uyarıları</translation>
    </message>
    <message>
        <source>Set an alert with the bell on a stock’s page. Alerts follow the Price alerts switch on the Price Alerts page.</source>
        <translation>Bir hissenin sayfasındaki zille uyarı kurun. Uyarılar, Fiyat Uyarıları sayfasındaki Fiyat uyarıları anahtarını izler.</translation>
    </message>
    <message>
        <source>No stocks yet</source>
        <translation>Henüz hisse yok</translation>
    </message>
    <message>
        <source>Search below to add one.</source>
        <translation>Eklemek için aşağıda arayın.</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Yukarı taşı</translation>
    </message>
    <message>
        <source>Move %1 up</source>
        <translation>%1 yukarı taşı</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Aşağı taşı</translation>
    </message>
    <message>
        <source>Move %1 down</source>
        <translation>%1 aşağı taşı</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>%1 kaldır</translation>
    </message>
    <message>
        <source>Your list is full</source>
        <translation>Listeniz dolu</translation>
    </message>
    <message>
        <source>Remove a stock to add another.</source>
        <translation>Başka bir hisse eklemek için birini kaldırın.</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Aranıyor…</translation>
    </message>
    <message>
        <source>Search isn’t available right now</source>
        <translation>Arama şu anda kullanılamıyor</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Eşleşme yok</translation>
    </message>
    <message>
        <source>Followed</source>
        <translation>Takip ediliyor</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>%1 ekle</translation>
    </message>
    <message>
        <source>No stock alerts</source>
        <translation>Hisse uyarısı yok</translation>
    </message>
    <message>
        <source>Get told when a stock crosses a price</source>
        <translation>Bir hisse bir fiyatı geçtiğinde haber alın</translation>
    </message>
    <message>
        <source>Alert on</source>
        <translation>Uyarı</translation>
    </message>
    <message>
        <source>Delete alert</source>
        <translation>Uyarıyı sil</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n saniye</numerusform>
        </translation>
    </message>
    <message>
        <source>Stock refresh interval</source>
        <translation>Hisse yenileme aralığı</translation>
    </message>
</context>
<context>
    <name>lumrik::TimeRangeSelector</name>
    <message>
        <source>Chart range</source>
        <translation>Grafik aralığı</translation>
    </message>
</context>
<context>
    <name>lumrik::TopNavigationBar</name>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>Color Picker</source>
        <translation>Renk Seçici</translation>
    </message>
</context>
<context>
    <name>lumrik::TrayFileTile</name>
    <message>
        <source>Not found</source>
        <translation>Bulunamadı</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Klasör</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Dosya</translation>
    </message>
    <message>
        <source>Opens the file</source>
        <translation>Dosyayı açar</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Aç</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Klasörde Göster</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopyala</translation>
    </message>
    <message>
        <source>Convert to</source>
        <translation>Dönüştür</translation>
    </message>
    <message>
        <source>Remove from Tray</source>
        <translation>Tepsiden Kaldır</translation>
    </message>
    <message>
        <source>Clear Tray</source>
        <translation>Tepsiyi Temizle</translation>
    </message>
    <message>
        <source>Took too long</source>
        <translation>Çok uzun sürdü</translation>
    </message>
    <message>
        <source>Too large</source>
        <translation>Çok büyük</translation>
    </message>
    <message>
        <source>Not converted: the document has more than %1 pages.</source>
        <translation>Dönüştürülmedi: belge %1 sayfadan uzun.</translation>
    </message>
    <message>
        <source>Conversion stopped: it took longer than an hour.</source>
        <translation>Dönüştürme durduruldu: bir saatten uzun sürdü.</translation>
    </message>
    <message>
        <source>Conversion stopped: the result would take too much disk space.</source>
        <translation>Dönüştürme durduruldu: sonuç diskte çok fazla yer kaplayacaktı.</translation>
    </message>
    <message>
        <source>%1+ pages</source>
        <translation>%1+ sayfa</translation>
    </message>
</context>
<context>
    <name>lumrik::TrayPreviewWindow</name>
    <message>
        <source>Preview</source>
        <translation>Önizleme</translation>
    </message>
</context>
<context>
    <name>lumrik::WatchlistCoinRow</name>
    <message>
        <source>Remove %1</source>
        <translation>%1 öğesini kaldır</translation>
    </message>
</context>
<context>
    <name>lumrik::WatchlistReorderList</name>
    <message>
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
    <message>
        <source>Move to Top</source>
        <translation>En üste taşı</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Yukarı taşı</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Aşağı taşı</translation>
    </message>
    <message>
        <source>Remove from Watchlist</source>
        <translation>İzleme listesinden kaldır</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Yukarı taşı</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Aşağı taşı</translation>
    </message>
</context>
<context>
    <name>lumrik::WatchlistSearchRow</name>
    <message>
        <source>Already in your watchlist</source>
        <translation>Zaten izleme listenizde</translation>
    </message>
    <message>
        <source>Add to watchlist</source>
        <translation>İzleme listesine ekle</translation>
    </message>
    <message>
        <source>, in watchlist</source>
        <translation>, izleme listesinde</translation>
    </message>
</context>
<context>
    <name>lumrik::WatchlistSettingsGroup</name>
    <message>
        <source>No coins yet. Add one below to see it in your notch.</source>
        <translation>Henüz coin yok. Çentiğinizde görmek için aşağıdan bir tane ekleyin.</translation>
    </message>
    <message>
        <source>WATCHLIST</source>
        <translation>İZLEME LİSTESİ</translation>
    </message>
    <message>
        <source>Watchlist</source>
        <translation>İzleme listesi</translation>
    </message>
    <message>
        <source>Add coin</source>
        <translation>Coin ekle</translation>
    </message>
    <message>
        <source>Drag coins to reorder them. Search finds coins on major exchanges and tokens on decentralized exchanges.</source>
        <translation>Sıralamak için coin&apos;leri sürükleyin. Arama, büyük borsalardaki coin&apos;leri ve merkeziyetsiz borsalardaki token&apos;ları bulur.</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>%1 of %2 coins</source>
        <translation>%1 / %2 coin</translation>
    </message>
    <message>
        <source>Watchlist is full</source>
        <translation>İzleme listesi dolu</translation>
    </message>
    <message>
        <source>Add coin by name or symbol</source>
        <translation>Ad veya sembolle coin ekle</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Aranıyor…</translation>
    </message>
    <message>
        <source>Popular</source>
        <translation>Popüler</translation>
    </message>
</context>
<context>
    <name>lumrik::WelcomePage</name>
    <message>
        <source>Welcome to Lumrik</source>
        <translation>Lumrik&apos;e Hoş Geldiniz</translation>
    </message>
    <message>
        <source>Your notch finally has a job: crypto, stocks and your music, one hover away.</source>
        <translation>Çentiğinizin nihayet bir işi var: kripto, hisseler ve müziğiniz, yalnızca üzerine gelmeniz yeterli.</translation>
    </message>
    <message>
        <source>Markets</source>
        <translation>Piyasalar</translation>
    </message>
    <message>
        <source>Prices and a 1-day chart for the coins and stocks you follow.</source>
        <translation>Takip ettiğiniz coin&apos;lerin ve hisselerin fiyatları ve 1 günlük grafiği.</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Müzik</translation>
    </message>
    <message>
        <source>Artwork and controls for whatever is playing.</source>
        <translation>Ne çalıyorsa onun kapak resmi ve denetimleri.</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Çevir</translation>
    </message>
    <message>
        <source>Currencies and your coins, converted in one hover.</source>
        <translation>Para birimleri ve coin&apos;leriniz, üzerine gelmeniz yeterli, anında çevrilir.</translation>
    </message>
</context>
</TS>
