<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR" sourcelanguage="en_US">
<context>
    <name>Application</name>
    <message>
        <source>&amp;About Ambrosk...</source>
        <translation>Ambrosk &amp;Hakkında...</translation>
    </message>
    <message>
        <source>Status...</source>
        <translation>Durum...</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Boyut</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Yol</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Kaynak</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Hedef</translation>
    </message>
    <message>
        <source>Please connect %s.</source>
        <translation>Lütfen %s aygıtını bağlayın.</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Genel</translation>
    </message>
    <message>
        <source>PSP</source>
        <translation>PSP</translation>
    </message>
    <message>
        <source>iPod</source>
        <translation>iPod</translation>
    </message>
    <message>
        <source>Zune</source>
        <translation>Zune</translation>
    </message>
    <message>
        <source>Windows Mobile</source>
        <translation>Windows Mobile</translation>
    </message>
    <message>
        <source>BlackBerry</source>
        <translation>BlackBerry</translation>
    </message>
    <message>
        <source>Nokia</source>
        <translation>Nokia</translation>
    </message>
    <message>
        <source>Ready to transfer to %s.</source>
        <translation>Aktarıma hazır: %s.</translation>
    </message>
    <message>
        <source>Looking for the iPod...</source>
        <translation>iPod aranıyor...</translation>
    </message>
    <message>
        <source>No iPod was found.
Please connect your iPod and wait until its drive is mounted.</source>
        <translation>iPod bulunamadı.
Lütfen iPod'unuzu bağlayın ve sürücüsü bağlanana kadar bekleyin.</translation>
    </message>
    <message>
        <source>Zune software is not found.
Please download and install Zune software at first.</source>
        <translation>Zune yazılımı bulunamadı.
Lütfen önce Zune yazılımını indirip yükleyin.</translation>
    </message>
    <message>
        <source>No selected file to transfer to %s.</source>
        <translation>Aktarılacak dosya seçilmedi: %s.</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Aygıt</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>No file was transferred.
It may because connection was lost.
You can try to transfer again to see the result.</source>
        <translation>Hiçbir dosya aktarılmadı.
Bağlantı kopmuş olabilir.
Aktarımı yeniden deneyip sonucu kontrol edebilirsiniz.</translation>
    </message>
    <message>
        <source>%1 files were transferred successfully.
%2
You can transfer the remaining files later.</source>
        <translation>Başarıyla aktarılan dosya sayısı: %1.
%2
Kalan dosyaları daha sonra aktarabilirsiniz.</translation>
    </message>
    <message>
        <source>All files were transfered successfully.
%1</source>
        <translation>Tüm dosyalar başarıyla aktarıldı.
%1</translation>
    </message>
    <message>
        <source>Please disconnect PSP device and enjoy it.</source>
        <translation>Artık PSP aygıtının bağlantısını kesebilirsiniz. İyi eğlenceler!</translation>
    </message>
    <message>
        <source>There is't enough free space on %s.
Please delete some files on %s or don't transfer some files.</source>
        <translation>%s aygıtında yeterli boş alan yok.
Lütfen %s aygıtındaki bazı dosyaları silin veya daha az dosya aktarın.</translation>
    </message>
    <message>
        <source>Please remove your iPod safely before you unplug it.</source>
        <translation>iPod'unuzu çıkarmadan önce lütfen güvenli bir şekilde kaldırın.</translation>
    </message>
    <message>
        <source>Please connect Zune to your PC,and sync with Zune software.</source>
        <translation>Lütfen Zune aygıtınızı PC'nize bağlayın ve Zune yazılımıyla eşitleyin.</translation>
    </message>
    <message>
        <source>Are you sure to delete the files</source>
        <translation>Dosyaları silmek istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Transfer finished.</source>
        <translation>Aktarım tamamlandı.</translation>
    </message>
    <message>
        <source>The PSP could not be removed safely: the drive is busy or the system's disk service (udisks2) cannot be reached.
Eject it in your file manager before you unplug it.</source>
        <translation>PSP güvenli bir şekilde çıkarılamadı: sürücü meşgul veya sistemin disk hizmetine (udisks2) ulaşılamıyor.
Çıkarmadan önce dosya yöneticisinden çıkarın.</translation>
    </message>
    <message>
        <source>Error when opening</source>
        <translation>Açma hatası:</translation>
    </message>
    <message>
        <source>File type (%1) is not supported by %2.</source>
        <translation>Dosya türü (%1) %2 tarafından desteklenmiyor.</translation>
    </message>
    <message>
        <source>Error when opening file %1 on %2.</source>
        <translation>%2 üzerindeki %1 dosyası açılırken hata oluştu.</translation>
    </message>
    <message>
        <source>Connection to %1 was lost.</source>
        <translation>%1 ile bağlantı kesildi.</translation>
    </message>
    <message>
        <source>Transfer was cancelled.</source>
        <translation>Aktarım iptal edildi.</translation>
    </message>
</context>
<context>
    <name>QApplication</name>
    <message>
        <source>File error.</source>
        <translation>Dosya hatası.</translation>
    </message>
    <message>
        <source>File error: %1</source>
        <translation>Dosya hatası: %1</translation>
    </message>
    <message>
        <source>Ambrill</source>
        <translation>Ambrill</translation>
    </message>
</context>
<context>
    <name>kovMainWidgetClass</name>
    <message>
        <source>Ambrosk</source>
        <translation>Ambrosk</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Başlık</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Simge durumuna küçült</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
</context>
<context>
    <name>AboutDlgClass</name>
    <message>
        <source>Ambrosk</source>
        <translation>Ambrosk</translation>
    </message>
    <message>
        <source>Ambrosk 1.0.0.6</source>
        <translation>Ambrosk 1.0.0.6</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>Ambrosk</source>
        <translation>Ambrosk</translation>
    </message>
    <message>
        <source>Ambrosk 1.0.0.6</source>
        <translation>Ambrosk 1.0.0.6</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Ambrosk is made and published by Orvex Software. All rights reserved.</source>
        <translation>Ambrosk, Orvex Software tarafından geliştirilir ve yayımlanır. Tüm hakları saklıdır.</translation>
    </message>
    <message>
        <source>Ambrosk is made and published by Tamsel Media. All rights reserved.</source>
        <translation>Ambrosk, Tamsel Media tarafından geliştirilir ve yayımlanır. Tüm hakları saklıdır.</translation>
    </message>
</context>
<context>
    <name>kovMoveItDlgClass</name>
    <message>
        <source>kovMoveIt</source>
        <translation>kovMoveIt</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Aktar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>Öğretici</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Hakkında...</translation>
    </message>
    <message>
        <source>Queue the selected files</source>
        <translation>Seçili dosyaları kuyruğa ekle</translation>
    </message>
    <message>
        <source>Take the selected files off the queue</source>
        <translation>Seçili dosyaları kuyruktan çıkar</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Yukarı taşı</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Aşağı taşı</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
    <message>
        <source>Send the queued files to their devices</source>
        <translation>Kuyruktaki dosyaları aygıtlarına gönder</translation>
    </message>
    <message>
        <source>Stop the transfer</source>
        <translation>Aktarımı durdur</translation>
    </message>
    <message>
        <source>Files to send</source>
        <translation>Gönderilecek dosyalar</translation>
    </message>
    <message>
        <source>Queued files and files on the device</source>
        <translation>Kuyruktaki dosyalar ve aygıttaki dosyalar</translation>
    </message>
    <message>
        <source>Target devices</source>
        <translation>Hedef aygıtlar</translation>
    </message>
    <message>
        <source>Transfer progress</source>
        <translation>Aktarım ilerlemesi</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Durum</translation>
    </message>
</context>
<context>
    <name>CkovMoveItDlg</name>
    <message>
        <source>kovMoveIt</source>
        <translation>kovMoveIt</translation>
    </message>
    <message>
        <source>Ambrosk</source>
        <translation>Ambrosk</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Aktar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>Öğretici</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Hakkında...</translation>
    </message>
    <message>
        <source>Files added from %1: %2</source>
        <translation>%1 konumundan eklenen dosyalar: %2</translation>
    </message>
    <message>
        <source>Not added: %1</source>
        <translation>Eklenmedi: %1</translation>
    </message>
    <message>
        <source>Not sent (cancelled)</source>
        <translation>Gönderilmedi (iptal edildi)</translation>
    </message>
    <message>
        <source>Not sent</source>
        <translation>Gönderilmedi</translation>
    </message>
    <message>
        <source>Skipped: a file of this name is already on the device.</source>
        <translation>Atlandı: aygıtta bu adda bir dosya zaten var.</translation>
    </message>
    <message>
        <source>Transfer stopped.</source>
        <translation>Aktarım durduruldu.</translation>
    </message>
    <message>
        <source>Not queued</source>
        <translation>Kuyrukta değil</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>Kuyrukta</translation>
    </message>
    <message>
        <source>On the device</source>
        <translation>Aygıtta</translation>
    </message>
    <message>
        <source>No web browser could be opened. The page is at:
%1</source>
        <translation>Web tarayıcısı açılamadı. Sayfanın adresi:
%1</translation>
    </message>
</context>
<context>
    <name>DoneDlgClass</name>
    <message>
        <source>Transfer Finished</source>
        <translation>Aktarım Tamamlandı</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>The files transfered successfully</source>
        <translation>Başarıyla aktarılan dosyalar</translation>
    </message>
    <message>
        <source>The files transfered unsuccessfully</source>
        <translation>Aktarılamayan dosyalar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
</context>
<context>
    <name>CDoneDlg</name>
    <message>
        <source>Transfer Finished</source>
        <translation>Aktarım Tamamlandı</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>The files transfered successfully</source>
        <translation>Başarıyla aktarılan dosyalar</translation>
    </message>
    <message>
        <source>The files transfered unsuccessfully</source>
        <translation>Aktarılamayan dosyalar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Target devices</source>
        <translation>Hedef aygıtlar</translation>
    </message>
    <message>
        <source>No file was transferred: files of these names are already on the device.</source>
        <translation>Hiçbir dosya aktarılmadı: aygıtta bu adlarda dosyalar zaten var.</translation>
    </message>
</context>
<context>
    <name>PspDlgClass</name>
    <message>
        <source>Transfer Size</source>
        <translation>Aktarım boyutu</translation>
    </message>
    <message>
        <source>Free Space Size</source>
        <translation>Boş alan</translation>
    </message>
    <message>
        <source>Used Space Size</source>
        <translation>Kullanılan alan</translation>
    </message>
    <message>
        <source>PSP drive</source>
        <translation>PSP sürücüsü</translation>
    </message>
</context>
<context>
    <name>CPspDlg</name>
    <message>
        <source>Transfer Size</source>
        <translation>Aktarım boyutu</translation>
    </message>
    <message>
        <source>Free Space Size</source>
        <translation>Boş alan</translation>
    </message>
    <message>
        <source>Used Space Size</source>
        <translation>Kullanılan alan</translation>
    </message>
    <message>
        <source>0 MB</source>
        <translation>0 MB</translation>
    </message>
</context>
<context>
    <name>CIpodDlg</name>
    <message>
        <source>Ambrill</source>
        <translation>Ambrill</translation>
    </message>
    <message>
        <source>The iPod's database cannot be read.
Nothing is sent to the iPod, and its database is left as it is.</source>
        <translation>iPod'un veritabanı okunamıyor.
iPod'a hiçbir şey gönderilmez ve veritabanı olduğu gibi bırakılır.</translation>
    </message>
    <message>
        <source>The iPod cannot be used without libgpod.
Please install the package libgpod4.</source>
        <translation>iPod, libgpod olmadan kullanılamaz.
Lütfen libgpod4 paketini yükleyin.</translation>
    </message>
</context>
<context>
    <name>IpodDlgClass</name>
    <message>
        <source>iPod:</source>
        <translation>iPod:</translation>
    </message>
</context>
<context>
    <name>ZuneDlgClass</name>
    <message>
        <source>Run Zune software when transfer finished</source>
        <translation>Aktarım tamamlandığında Zune yazılımını çalıştır</translation>
    </message>
    <message>
        <source>Files go to the Zune software's library.</source>
        <translation>Dosyalar Zune yazılımının kitaplığına eklenir.</translation>
    </message>
</context>
<context>
    <name>CZuneDlg</name>
    <message>
        <source>Run Zune software when transfer finished</source>
        <translation>Aktarım tamamlandığında Zune yazılımını çalıştır</translation>
    </message>
    <message>
        <source>Ambrill</source>
        <translation>Ambrill</translation>
    </message>
</context>
<context>
    <name>LocalDlgClass</name>
    <message>
        <source>Files on this computer.</source>
        <translation>Bu bilgisayardaki dosyalar.</translation>
    </message>
    <message>
        <source>A local folder takes no transfer. Start Ambrill from a task to transfer files to a device.</source>
        <translation>Yerel bir klasöre aktarım yapılmaz. Dosyaları bir aygıta aktarmak için Ambrill'i bir görevden başlatın.</translation>
    </message>
</context>
<context>
    <name>CommonSettingClass</name>
    <message>
        <source>kovMoveIt</source>
        <translation>kovMoveIt</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Varsayılan</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>CCommonSetting</name>
    <message>
        <source>kovMoveIt</source>
        <translation>kovMoveIt</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Varsayılan</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Settings pages</source>
        <translation>Ayar sayfaları</translation>
    </message>
</context>
<context>
    <name>GeneralSettingDlgClass</name>
    <message>
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>If there is file with same name when transferring</source>
        <translation>Aktarım sırasında aynı adlı bir dosya varsa</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Üzerine yaz</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Yeniden adlandır</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Atla</translation>
    </message>
</context>
<context>
    <name>CGeneralSettingDlg</name>
    <message>
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>If there is file with same name when transferring</source>
        <translation>Aktarım sırasında aynı adlı bir dosya varsa</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Üzerine yaz</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Yeniden adlandır</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Atla</translation>
    </message>
</context>
<context>
    <name>SettingItunesDlgClass</name>
    <message>
        <source>When transfer finished</source>
        <translation>Aktarım tamamlandığında</translation>
    </message>
    <message>
        <source>Keep the iPod connected</source>
        <translation>iPod'u bağlı tut</translation>
    </message>
    <message>
        <source>Remove the iPod safely</source>
        <translation>iPod'u güvenli şekilde kaldır</translation>
    </message>
</context>
<context>
    <name>CSettingItunesDlg</name>
    <message>
        <source>When transfer finished</source>
        <translation>Aktarım tamamlandığında</translation>
    </message>
    <message>
        <source>Keep the iPod connected</source>
        <translation>iPod'u bağlı tut</translation>
    </message>
    <message>
        <source>Remove the iPod safely</source>
        <translation>iPod'u güvenli şekilde kaldır</translation>
    </message>
</context>
<context>
    <name>SettingUsbDlgClass</name>
    <message>
        <source>When transfer finished</source>
        <translation>Aktarım tamamlandığında</translation>
    </message>
    <message>
        <source>Safe remove the USB device</source>
        <translation>USB aygıtını güvenli şekilde kaldır</translation>
    </message>
    <message>
        <source>Keep the USB device in system</source>
        <translation>USB aygıtı bağlı kalsın</translation>
    </message>
</context>
<context>
    <name>CSettingUsbDlg</name>
    <message>
        <source>When transfer finished</source>
        <translation>Aktarım tamamlandığında</translation>
    </message>
    <message>
        <source>Safe remove the USB device</source>
        <translation>USB aygıtını güvenli şekilde kaldır</translation>
    </message>
    <message>
        <source>Keep the USB device in system</source>
        <translation>USB aygıtı bağlı kalsın</translation>
    </message>
</context>
<context>
    <name>SettingZuneDlgClass</name>
    <message>
        <source>How to add files to ZUNE library</source>
        <translation>Zune kitaplığına dosya ekleme yöntemi</translation>
    </message>
    <message>
        <source>Don't copy (Add Tamsel output folder to ZUNE monitor folder)</source>
        <translation>Dosyaları kopyalama (Tamsel çıktı klasörünü Zune'un izlediği klasörlere ekle)</translation>
    </message>
    <message>
        <source>Copy files to existing ZUNE monitor folder</source>
        <translation>Dosyaları Zune'un izlediği mevcut bir klasöre kopyala</translation>
    </message>
</context>
<context>
    <name>CSettingZuneDlg</name>
    <message>
        <source>How to add files to ZUNE library</source>
        <translation>Zune kitaplığına dosya ekleme yöntemi</translation>
    </message>
    <message>
        <source>Don't copy (Add Tamsel output folder to ZUNE monitor folder)</source>
        <translation>Dosyaları kopyalama (Tamsel çıktı klasörünü Zune'un izlediği klasörlere ekle)</translation>
    </message>
    <message>
        <source>Don't copy (Add Orvex output folder to ZUNE monitor folder)</source>
        <translation>Dosyaları kopyalama (Orvex çıktı klasörünü Zune'un izlediği klasörlere ekle)</translation>
    </message>
    <message>
        <source>Copy files to existing ZUNE monitor folder</source>
        <translation>Dosyaları Zune'un izlediği mevcut bir klasöre kopyala</translation>
    </message>
    <message>
        <source>Please Download and Install Zune Software.</source>
        <translation>Lütfen Zune yazılımını indirip yükleyin.</translation>
    </message>
</context>
<context>
    <name>SettingActiveSyncDlgClass</name>
    <message>
        <source>Portable players (MTP): files go to the player's video folder.</source>
        <translation>Taşınabilir oynatıcılar (MTP): dosyalar oynatıcının video klasörüne aktarılır.</translation>
    </message>
</context>
<context>
    <name>CSettingActiveSyncDlg</name>
    <message>
        <source>Portable players (MTP): files go to the player's video folder.</source>
        <translation>Taşınabilir oynatıcılar (MTP): dosyalar oynatıcının video klasörüne aktarılır.</translation>
    </message>
</context>
<context>
    <name>CkovMoveItApp</name>
    <message>
        <source>Another transfer (process %1) is working on the queued files. Start Ambrosk again when it has finished.</source>
        <translation>Başka bir aktarım (işlem %1) kuyruktaki dosyalar üzerinde çalışıyor. Bittiğinde Ambrosk'u yeniden başlatın.</translation>
    </message>
</context>
<context>
    <name>CChooseProfileDlg</name>
    <message>
        <source>Send these files to which device?</source>
        <translation>Bu dosyalar hangi aygıta gönderilsin?</translation>
    </message>
    <message>
        <source>%1 (ready)</source>
        <translation>%1 (hazır)</translation>
    </message>
    <message>
        <source>%1 (not connected)</source>
        <translation>%1 (bağlı değil)</translation>
    </message>
    <message>
        <source>%1 (profile cannot be read)</source>
        <translation>%1 (profil okunamıyor)</translation>
    </message>
</context>
</TS>
