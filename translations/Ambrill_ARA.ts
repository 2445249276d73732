<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_SA" sourcelanguage="en_US">
<context>
    <name>Application</name>
    <message>
        <source>&amp;About Ambrosk...</source>
        <translation>&amp;حول Ambrosk...</translation>
    </message>
    <message>
        <source>Status...</source>
        <translation>الحالة...</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>الحجم</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>المسار</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>المصدر</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>الوجهة</translation>
    </message>
    <message>
        <source>Please connect %s.</source>
        <translation>يرجى توصيل %s.</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>عام</translation>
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
        <translation>جاهز للنقل إلى %s.</translation>
    </message>
    <message>
        <source>Looking for the iPod...</source>
        <translation>جارٍ البحث عن iPod...</translation>
    </message>
    <message>
        <source>No iPod was found.
Please connect your iPod and wait until its drive is mounted.</source>
        <translation>لم يتم العثور على iPod.
يرجى توصيل جهاز iPod والانتظار حتى يتم تركيب محرك الأقراص الخاص به.</translation>
    </message>
    <message>
        <source>Zune software is not found.
Please download and install Zune software at first.</source>
        <translation>لم يتم العثور على برنامج Zune.
يرجى تنزيل برنامج Zune وتثبيته أولاً.</translation>
    </message>
    <message>
        <source>No selected file to transfer to %s.</source>
        <translation>لم يتم تحديد أي ملف لنقله إلى %s.</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>الجهاز</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>معلومات</translation>
    </message>
    <message>
        <source>No file was transferred.
It may because connection was lost.
You can try to transfer again to see the result.</source>
        <translation>لم يتم نقل أي ملف.
ربما انقطع الاتصال.
يمكنك محاولة النقل مرة أخرى لمعرفة النتيجة.</translation>
    </message>
    <message>
        <source>%1 files were transferred successfully.
%2
You can transfer the remaining files later.</source>
        <translation>عدد الملفات التي تم نقلها بنجاح: %1.
%2
يمكنك نقل الملفات المتبقية لاحقاً.</translation>
    </message>
    <message>
        <source>All files were transfered successfully.
%1</source>
        <translation>تم نقل جميع الملفات بنجاح.
%1</translation>
    </message>
    <message>
        <source>Please disconnect PSP device and enjoy it.</source>
        <translation>يمكنك الآن فصل جهاز PSP والاستمتاع به.</translation>
    </message>
    <message>
        <source>There is't enough free space on %s.
Please delete some files on %s or don't transfer some files.</source>
        <translation>لا توجد مساحة خالية كافية على %s.
يرجى حذف بعض الملفات من %s أو نقل عدد أقل من الملفات.</translation>
    </message>
    <message>
        <source>Please remove your iPod safely before you unplug it.</source>
        <translation>يرجى إزالة جهاز iPod بأمان قبل فصله.</translation>
    </message>
    <message>
        <source>Please connect Zune to your PC,and sync with Zune software.</source>
        <translation>يرجى توصيل Zune بالكمبيوتر ومزامنته باستخدام برنامج Zune.</translation>
    </message>
    <message>
        <source>Are you sure to delete the files</source>
        <translation>هل تريد بالتأكيد حذف الملفات؟</translation>
    </message>
    <message>
        <source>Transfer finished.</source>
        <translation>اكتمل النقل.</translation>
    </message>
    <message>
        <source>The PSP could not be removed safely: the drive is busy or the system's disk service (udisks2) cannot be reached.
Eject it in your file manager before you unplug it.</source>
        <translation>تعذرت إزالة PSP بأمان: محرك الأقراص مشغول أو تعذر الوصول إلى خدمة الأقراص في النظام (udisks2).
أخرجه من مدير الملفات قبل فصله.</translation>
    </message>
    <message>
        <source>Error when opening</source>
        <translation>خطأ عند فتح</translation>
    </message>
    <message>
        <source>File type (%1) is not supported by %2.</source>
        <translation>%2 لا يدعم نوع الملف (%1).</translation>
    </message>
    <message>
        <source>Error when opening file %1 on %2.</source>
        <translation>خطأ عند فتح الملف %1 على %2.</translation>
    </message>
    <message>
        <source>Connection to %1 was lost.</source>
        <translation>انقطع الاتصال بـ %1.</translation>
    </message>
    <message>
        <source>Transfer was cancelled.</source>
        <translation>تم إلغاء النقل.</translation>
    </message>
</context>
<context>
    <name>QApplication</name>
    <message>
        <source>File error.</source>
        <translation>خطأ في الملف.</translation>
    </message>
    <message>
        <source>File error: %1</source>
        <translation>خطأ في الملف: %1</translation>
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
        <translation>العنوان</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>تعليمات</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>تصغير</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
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
        <translation>موافق</translation>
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
        <translation>موافق</translation>
    </message>
    <message>
        <source>Ambrosk is made and published by Orvex Software. All rights reserved.</source>
        <translation>تم تطوير Ambrosk ونشره بواسطة Orvex Software. جميع الحقوق محفوظة.</translation>
    </message>
    <message>
        <source>Ambrosk is made and published by Tamsel Media. All rights reserved.</source>
        <translation>تم تطوير Ambrosk ونشره بواسطة Tamsel Media. جميع الحقوق محفوظة.</translation>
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
        <translation>نقل</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>البرنامج التعليمي</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>حول...</translation>
    </message>
    <message>
        <source>Queue the selected files</source>
        <translation>إضافة الملفات المحددة إلى قائمة الانتظار</translation>
    </message>
    <message>
        <source>Take the selected files off the queue</source>
        <translation>إزالة الملفات المحددة من قائمة الانتظار</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>نقل لأعلى</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>نقل لأسفل</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>إزالة</translation>
    </message>
    <message>
        <source>Send the queued files to their devices</source>
        <translation>إرسال الملفات الموجودة في قائمة الانتظار إلى أجهزتها</translation>
    </message>
    <message>
        <source>Stop the transfer</source>
        <translation>إيقاف النقل</translation>
    </message>
    <message>
        <source>Files to send</source>
        <translation>الملفات المراد إرسالها</translation>
    </message>
    <message>
        <source>Queued files and files on the device</source>
        <translation>الملفات في قائمة الانتظار والملفات الموجودة على الجهاز</translation>
    </message>
    <message>
        <source>Target devices</source>
        <translation>الأجهزة الهدف</translation>
    </message>
    <message>
        <source>Transfer progress</source>
        <translation>تقدم النقل</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>الحالة</translation>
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
        <translation>نقل</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>البرنامج التعليمي</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>حول...</translation>
    </message>
    <message>
        <source>Files added from %1: %2</source>
        <translation>الملفات المضافة من %1: %2</translation>
    </message>
    <message>
        <source>Not added: %1</source>
        <translation>لم تتم الإضافة: %1</translation>
    </message>
    <message>
        <source>Not sent (cancelled)</source>
        <translation>لم يُرسل (أُلغي)</translation>
    </message>
    <message>
        <source>Not sent</source>
        <translation>لم يُرسل</translation>
    </message>
    <message>
        <source>Skipped: a file of this name is already on the device.</source>
        <translation>تم التخطي: يوجد بالفعل ملف بهذا الاسم على الجهاز.</translation>
    </message>
    <message>
        <source>Transfer stopped.</source>
        <translation>تم إيقاف النقل.</translation>
    </message>
    <message>
        <source>Not queued</source>
        <translation>ليس في قائمة الانتظار</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>في قائمة الانتظار</translation>
    </message>
    <message>
        <source>On the device</source>
        <translation>على الجهاز</translation>
    </message>
    <message>
        <source>No web browser could be opened. The page is at:
%1</source>
        <translation>تعذر فتح متصفح الويب. الصفحة موجودة على:
%1</translation>
    </message>
</context>
<context>
    <name>DoneDlgClass</name>
    <message>
        <source>Transfer Finished</source>
        <translation>اكتمل النقل</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>The files transfered successfully</source>
        <translation>الملفات التي تم نقلها بنجاح</translation>
    </message>
    <message>
        <source>The files transfered unsuccessfully</source>
        <translation>الملفات التي تعذر نقلها</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
</context>
<context>
    <name>CDoneDlg</name>
    <message>
        <source>Transfer Finished</source>
        <translation>اكتمل النقل</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>The files transfered successfully</source>
        <translation>الملفات التي تم نقلها بنجاح</translation>
    </message>
    <message>
        <source>The files transfered unsuccessfully</source>
        <translation>الملفات التي تعذر نقلها</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Target devices</source>
        <translation>الأجهزة الهدف</translation>
    </message>
    <message>
        <source>No file was transferred: files of these names are already on the device.</source>
        <translation>لم يتم نقل أي ملف: توجد بالفعل ملفات بهذه الأسماء على الجهاز.</translation>
    </message>
</context>
<context>
    <name>PspDlgClass</name>
    <message>
        <source>Transfer Size</source>
        <translation>حجم النقل</translation>
    </message>
    <message>
        <source>Free Space Size</source>
        <translation>المساحة الخالية</translation>
    </message>
    <message>
        <source>Used Space Size</source>
        <translation>المساحة المستخدمة</translation>
    </message>
    <message>
        <source>PSP drive</source>
        <translation>محرك PSP</translation>
    </message>
</context>
<context>
    <name>CPspDlg</name>
    <message>
        <source>Transfer Size</source>
        <translation>حجم النقل</translation>
    </message>
    <message>
        <source>Free Space Size</source>
        <translation>المساحة الخالية</translation>
    </message>
    <message>
        <source>Used Space Size</source>
        <translation>المساحة المستخدمة</translation>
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
        <translation>تعذّرت قراءة قاعدة بيانات iPod.
لن يُرسل أي شيء إلى iPod، وستبقى قاعدة بياناته كما هي.</translation>
    </message>
    <message>
        <source>The iPod cannot be used without libgpod.
Please install the package libgpod4.</source>
        <translation>لا يمكن استخدام iPod بدون libgpod.
يرجى تثبيت الحزمة libgpod4.</translation>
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
        <translation>تشغيل برنامج Zune عند اكتمال النقل</translation>
    </message>
    <message>
        <source>Files go to the Zune software's library.</source>
        <translation>تنتقل الملفات إلى مكتبة برنامج Zune.</translation>
    </message>
</context>
<context>
    <name>CZuneDlg</name>
    <message>
        <source>Run Zune software when transfer finished</source>
        <translation>تشغيل برنامج Zune عند اكتمال النقل</translation>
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
        <translation>الملفات الموجودة على هذا الكمبيوتر.</translation>
    </message>
    <message>
        <source>A local folder takes no transfer. Start Ambrill from a task to transfer files to a device.</source>
        <translation>لا يمكن النقل إلى مجلد محلي. ابدأ Ambrill من مهمة لنقل الملفات إلى جهاز.</translation>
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
        <translation>الافتراضي</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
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
        <translation>الافتراضي</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Settings pages</source>
        <translation>صفحات الإعدادات</translation>
    </message>
</context>
<context>
    <name>GeneralSettingDlgClass</name>
    <message>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>If there is file with same name when transferring</source>
        <translation>إذا وُجد ملف بالاسم نفسه أثناء النقل</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>استبدال</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>إعادة تسمية</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>تخطي</translation>
    </message>
</context>
<context>
    <name>CGeneralSettingDlg</name>
    <message>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>If there is file with same name when transferring</source>
        <translation>إذا وُجد ملف بالاسم نفسه أثناء النقل</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>استبدال</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>إعادة تسمية</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>تخطي</translation>
    </message>
</context>
<context>
    <name>SettingItunesDlgClass</name>
    <message>
        <source>When transfer finished</source>
        <translation>عند اكتمال النقل</translation>
    </message>
    <message>
        <source>Keep the iPod connected</source>
        <translation>إبقاء iPod متصلاً</translation>
    </message>
    <message>
        <source>Remove the iPod safely</source>
        <translation>إزالة iPod بأمان</translation>
    </message>
</context>
<context>
    <name>CSettingItunesDlg</name>
    <message>
        <source>When transfer finished</source>
        <translation>عند اكتمال النقل</translation>
    </message>
    <message>
        <source>Keep the iPod connected</source>
        <translation>إبقاء iPod متصلاً</translation>
    </message>
    <message>
        <source>Remove the iPod safely</source>
        <translation>إزالة iPod بأمان</translation>
    </message>
</context>
<context>
    <name>SettingUsbDlgClass</name>
    <message>
        <source>When transfer finished</source>
        <translation>عند اكتمال النقل</translation>
    </message>
    <message>
        <source>Safe remove the USB device</source>
        <translation>إزالة جهاز USB بأمان</translation>
    </message>
    <message>
        <source>Keep the USB device in system</source>
        <translation>إبقاء جهاز USB متصلاً</translation>
    </message>
</context>
<context>
    <name>CSettingUsbDlg</name>
    <message>
        <source>When transfer finished</source>
        <translation>عند اكتمال النقل</translation>
    </message>
    <message>
        <source>Safe remove the USB device</source>
        <translation>إزالة جهاز USB بأمان</translation>
    </message>
    <message>
        <source>Keep the USB device in system</source>
        <translation>إبقاء جهاز USB متصلاً</translation>
    </message>
</context>
<context>
    <name>SettingZuneDlgClass</name>
    <message>
        <source>How to add files to ZUNE library</source>
        <translation>كيفية إضافة الملفات إلى مكتبة Zune</translation>
    </message>
    <message>
        <source>Don't copy (Add Tamsel output folder to ZUNE monitor folder)</source>
        <translation>عدم النسخ (إضافة مجلد إخراج Tamsel إلى المجلدات التي يراقبها Zune)</translation>
    </message>
    <message>
        <source>Copy files to existing ZUNE monitor folder</source>
        <translation>نسخ الملفات إلى مجلد موجود يراقبه Zune</translation>
    </message>
</context>
<context>
    <name>CSettingZuneDlg</name>
    <message>
        <source>How to add files to ZUNE library</source>
        <translation>كيفية إضافة الملفات إلى مكتبة Zune</translation>
    </message>
    <message>
        <source>Don't copy (Add Tamsel output folder to ZUNE monitor folder)</source>
        <translation>عدم النسخ (إضافة مجلد إخراج Tamsel إلى المجلدات التي يراقبها Zune)</translation>
    </message>
    <message>
        <source>Don't copy (Add Orvex output folder to ZUNE monitor folder)</source>
        <translation>عدم النسخ (إضافة مجلد إخراج Orvex إلى المجلدات التي يراقبها Zune)</translation>
    </message>
    <message>
        <source>Copy files to existing ZUNE monitor folder</source>
        <translation>نسخ الملفات إلى مجلد موجود يراقبه Zune</translation>
    </message>
    <message>
        <source>Please Download and Install Zune Software.</source>
        <translation>يرجى تنزيل برنامج Zune وتثبيته.</translation>
    </message>
</context>
<context>
    <name>SettingActiveSyncDlgClass</name>
    <message>
        <source>Portable players (MTP): files go to the player's video folder.</source>
        <translation>المشغلات المحمولة (MTP): تُنقل الملفات إلى مجلد الفيديو في المشغل.</translation>
    </message>
</context>
<context>
    <name>CSettingActiveSyncDlg</name>
    <message>
        <source>Portable players (MTP): files go to the player's video folder.</source>
        <translation>المشغلات المحمولة (MTP): تُنقل الملفات إلى مجلد الفيديو في المشغل.</translation>
    </message>
</context>
<context>
    <name>CkovMoveItApp</name>
    <message>
        <source>Another transfer (process %1) is working on the queued files. Start Ambrosk again when it has finished.</source>
        <translation>عملية نقل أخرى (العملية %1) تعمل على الملفات المنتظرة. شغّل Ambrosk مرة أخرى عند انتهائها.</translation>
    </message>
</context>
<context>
    <name>CChooseProfileDlg</name>
    <message>
        <source>Send these files to which device?</source>
        <translation>إلى أي جهاز تريد إرسال هذه الملفات؟</translation>
    </message>
    <message>
        <source>%1 (ready)</source>
        <translation>%1 (جاهز)</translation>
    </message>
    <message>
        <source>%1 (not connected)</source>
        <translation>%1 (غير متصل)</translation>
    </message>
    <message>
        <source>%1 (profile cannot be read)</source>
        <translation>%1 (لا يمكن قراءة ملف التعريف)</translation>
    </message>
</context>
</TS>
